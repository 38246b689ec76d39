/*
 * Holds the roster, a constant table with one row for each species, and looks rows up by key or by
 * wave number, or hands out the whole table. The rows follow their ids, with id 0 last, and not
 * the order of the keys, so a lookup searches and does not index. A row fills `Species` by
 * position, so its values must keep the order of the struct's fields. Traits are bits: `boss |
 * relentless` is 2 + 4 = 6, in which `is(boss)` finds its bit and `is(flyer)` does not.
 */
#include "dino/Species.h"

#include <algorithm>

#include "core/Sounds.h"

namespace {

using enum SpeciesKey;
using enum Species::Trait;

// clang-format off
constexpr Species roster[] = {
    // key            id  hit points speed reward  death cry, and what sets it apart
    //     pictures     walk rate, hitbox, shadow, bar, stun  body offset facing left, up and down
    {babyiguanadon,       1,    100, 0.7,  10, &Sounds::baby_iguanadon_died_sfx, ordinary,
        "iguanodon_baby",     30, 20, 20, 0.5, -34, -30, { 0, -20}, { 2, -18}, {-2, -18}},
    {iguanadon,           2,    200, 0.7,  15, &Sounds::iguanadon_died_sfx, ordinary,
        "iguanodon",          30, 20, 30, 0.8, -54, -50, { 0, -42}, { 2, -42}, { 1, -42}},
    {babytriceratops,     3,    500, 0.7,  20, &Sounds::baby_triceratops_died_sfx, ordinary,
        "triceratops_baby",   30, 20, 20, 0.5, -34, -28, { 0, -20}, { 1, -18}, { 1, -18}},
    {prenocephale,        4,    300, 0.9,  15, &Sounds::prenocephale_died_sfx, ordinary,
        "prenochepale_baby",  30, 15, 20, 0.5, -34, -30, { 0, -18}, { 2, -18}, {-2, -18}},
    {babystegosaurus,     5,    750, 0.35, 25, &Sounds::baby_stegosaurus_died_sfx, ordinary,
        "stegosaurus_baby",   30, 20, 20, 0.5, -31, -27, { 0, -20}, {-1, -18}, {-1, -18}},
    {babyraptor,          6,    800, 0.6,  20, &Sounds::baby_raptor_died_sfx, ordinary,
        "raptor_baby",        30, 15, 20, 0.5, -31, -28, { 0, -20}, { 2, -18}, {-1, -18}},
    {babyplesiosaur,      7,   1000, 0.6,  25, &Sounds::baby_plesiosaur_died_sfx, relentless,
        "plesiosaurus_baby",  25, 20, 15, 0.6, -36, -29, {-2, -18}, { 0, -16}, { 0, -16}},
    {hypsilophodon,       8,   2100, 0.7,  30, &Sounds::hypsilophodon_died_sfx, ordinary,
        "hypsilopodon",       25, 20, 30, 0.8, -45, -41, { 0, -40}, { 2, -40}, { 2, -40}},
    {babydilophosaurus,   9,   1200, 0.9,  30, &Sounds::baby_dilophosaurus_died_sfx, ordinary,
        "dilophosaurus_baby", 25, 15, 20, 0.5, -38, -34, { 0, -20}, { 0, -20}, { 0, -20}},
    {raptor,             10,   1500, 0.7,  35, &Sounds::raptor_died_sfx, ordinary,
        "raptor",             30, 20, 20, 0.8, -53, -49, {-2, -45}, { 2, -42}, {-2, -42}},
    {triceratops,        11,   2700, 0.4,  35, &Sounds::triceratops_died_sfx, ordinary,
        "triceratops",        15, 30, 30, 0.9, -53, -49, { 4, -43}, { 3, -41}, { 2, -41}},
    {stegosaurus,        12,   1700, 0.6,  40, &Sounds::stegosaurus_died_sfx, relentless,
        "stegosaurus",        15, 40, 30, 0.9, -60, -58, { 6, -43}, { 0, -41}, {-6, -41}},
    {plesiosaur,         13,   2000, 0.5,  45, &Sounds::plesiosaur_died_sfx, ordinary,
        "plesiosaurus",       20, 20, 15, 1,   -63, -59, {-2, -38}, { 0, -36}, { 0, -36}},
    {dilophosaurus,      14,   1500, 0.8,  40, &Sounds::dilophosaurus_died_sfx, ordinary,
        "dilophosaurus",      20, 10, 20, 0.6, -51, -47, { 0, -42}, { 0, -40}, { 0, -40}},
    {babyrex,            15,  40000, 0.2,  50, &Sounds::baby_rex_died_sfx, boss,
        "trex_baby",          15, 15, 15, 0.5, -36, -32, {-2, -18}, { 0, -18}, { 0, -18}},
    {brachiosaurus,      16,   3200, 0.3,  45, &Sounds::brachiosaurus_died_sfx, relentless,
        "brachiosurus",       15, 25, 20, 0.9, -65, -53, {-2, -43}, {-1, -41}, { 0, -43}},
    {monoclonius,        17,   5200, 0.3,  45, &Sounds::monoclonius_died_sfx, relentless,
        "monoclonius",        15, 25, 20, 0.9, -65, -48, { 0, -43}, { 2, -43}, { 0, -43}},
    {brontosaurus,       18,   4600, 0.4,  45, &Sounds::brontosaurus_died_sfx, ordinary,
        "brontosaurus",       15, 20, 20, 0.9, -71, -67, { 5, -43}, { 3, -41}, { 5, -41}},
    {gianttriceratops,   19,  80000, 0.2,  50, &Sounds::giant_triceratops_died_sfx, boss | relentless,
        "triceratops_king",   12, 40, 30, 1.2, -69, -65, {-2, -57}, { 1, -53}, {-1, -53}},
    {raptorking,         20, 100000, 0.2,  50, &Sounds::raptor_king_died_sfx, boss | relentless,
        "raptor_king",        12, 20, 25, 1.2, -69, -72, { 2, -57}, { 1, -53}, { 0, -53}},
    {motherrex,          21, 500000, 0.6,  50, &Sounds::mother_rex_died_sfx, boss | relentless,
        "trex",               15, 30, 40, 1.2, -99, -95, { 8, -55}, { 4, -53}, { 4, -53}},
    {littlepterodactyl,  22,    950, 0.7,  15, &Sounds::little_pterodactyl_died_sfx, flyer,
        "pterodactyl_baby",   20, 15, 10, 0.5, -34, -21, { 0, -18}, { 0, -13}, { 2, -15}},
    {archaeopteryx,      23,   1700, 0.5,  20, &Sounds::archaeopteryx_died_sfx, flyer,
        "archeopatryc",       20, 15, 10, 0.5, -34, -10, {-5, -30}, { 2, -27}, { 2, -30}},
    {giantpterodactyl,   24,   2700, 0.5,  25, &Sounds::giant_pterodactyl_died_sfx, flyer,
        "pterodactyl",        20, 15, 10, 0.7, -43, -21, {-4, -28}, { 1, -27}, { 1, -27}},
    {babybrachiosaurus,   0,   1000, 0.7,  15, &Sounds::baby_brachiosaurus_died_sfx, ordinary,
        "brachiosaurus_baby", 25, 15, 15, 0.5, -41, -30, {-7, -19}, {-1, -18}, {-2, -17}},
};
// clang-format on
static_assert(std::size(roster) == static_cast<std::size_t>(SpeciesKey::count));

}  // namespace

// Searches row by row and dereferences the result, so `key` must have a row; `SpeciesKey::count`
// has none. The `static_assert` above compares only the number of rows with the number of keys: a
// key listed twice in place of another would still compile, and the other would have no row. The
// reference points into the constant table and stays valid for the whole run.
const Species& Species::of(SpeciesKey key) { return *std::ranges::find(roster, key, &Species::key); }

// The rows come in table order, starting with `babyiguanadon`. `SpeciesLook::of` does not depend
// on that order, as it stores each look under the row's own key. To pick the plain species out of
// these rows, compare `traits` with `ordinary`: its value is 0, so `is(ordinary)` is false for
// every row.
std::span<const Species> Species::all() { return roster; }

// Finds the row by its id: 15 gives `babyrex`, while 25 matches no row and gives null, so the
// result must be checked before use. Ids must differ, since the search stops at the first match.
const Species* Species::withId(int waveId) {
    const Species* found = std::ranges::find(roster, waveId, &Species::id);
    // The test for 0 is needed because `babybrachiosaurus` has that id. The search for 0 succeeds,
    // and without the test a 0 would name the species that only hatches from eggs.
    return waveId != 0 && found != std::end(roster) ? found : nullptr;
}
