#include "dino/Species.h"

#include <algorithm>

namespace {

using enum SpeciesKey;
using enum Species::Trait;

// clang-format off
constexpr Species roster[] = {
    // key               id  hit points  speed  reward
    {babyiguanadon,       1,        100,  0.7,  10, &Sounds::baby_iguanadon_died_sfx},
    {iguanadon,           2,        200,  0.7,  15, &Sounds::iguanadon_died_sfx},
    {babytriceratops,     3,        500,  0.7,  20, &Sounds::baby_triceratops_died_sfx},
    {prenocephale,        4,        300,  0.9,  15, &Sounds::prenocephale_died_sfx},
    {babystegosaurus,     5,        750,  0.35, 25, &Sounds::baby_stegosaurus_died_sfx},
    {babyraptor,          6,        800,  0.6,  20, &Sounds::baby_raptor_died_sfx},
    {babyplesiosaur,      7,       1000,  0.6,  25, &Sounds::baby_plesiosaur_died_sfx, relentless},
    {hypsilophodon,       8,       2100,  0.7,  30, &Sounds::hypsilophodon_died_sfx},
    {babydilophosaurus,   9,       1200,  0.9,  30, &Sounds::baby_dilophosaurus_died_sfx},
    {raptor,             10,       1500,  0.7,  35, &Sounds::raptor_died_sfx},
    {triceratops,        11,       2700,  0.4,  35, &Sounds::triceratops_died_sfx},
    {stegosaurus,        12,       1700,  0.6,  40, &Sounds::stegosaurus_died_sfx, relentless},
    {plesiosaur,         13,       2000,  0.5,  45, &Sounds::plesiosaur_died_sfx},
    {dilophosaurus,      14,       1500,  0.8,  40, &Sounds::dilophosaurus_died_sfx},
    {babyrex,            15,      40000,  0.2,  50, &Sounds::baby_rex_died_sfx, boss},
    {brachiosaurus,      16,       3200,  0.3,  45, &Sounds::brachiosaurus_died_sfx, relentless},
    {monoclonius,        17,       5200,  0.3,  45, &Sounds::monoclonius_died_sfx, relentless},
    {brontosaurus,       18,       4600,  0.4,  45, &Sounds::brontosaurus_died_sfx},
    {gianttriceratops,   19,      80000,  0.2,  50, &Sounds::giant_triceratops_died_sfx, boss | relentless},
    {raptorking,         20,     100000,  0.2,  50, &Sounds::raptor_king_died_sfx, boss | relentless},
    {motherrex,          21,     500000,  0.6,  50, &Sounds::mother_rex_died_sfx, boss | relentless},
    {littlepterodactyl,  22,        950,  0.7,  15, &Sounds::little_pterodactyl_died_sfx, flyer},
    {archaeopteryx,      23,       1700,  0.5,  20, &Sounds::archaeopteryx_died_sfx, flyer},
    {giantpterodactyl,   24,       2700,  0.5,  25, &Sounds::giant_pterodactyl_died_sfx, flyer},
    {babybrachiosaurus,   0,       1000,  0.7,  15, &Sounds::baby_brachiosaurus_died_sfx},
};
// clang-format on
static_assert(std::size(roster) == static_cast<std::size_t>(SpeciesKey::count));

}  // namespace

const Species& Species::of(SpeciesKey key) { return *std::ranges::find(roster, key, &Species::key); }

const Species* Species::withId(int waveId) {
    const Species* found = std::ranges::find(roster, waveId, &Species::id);
    return waveId != 0 && found != std::end(roster) ? found : nullptr;
}
