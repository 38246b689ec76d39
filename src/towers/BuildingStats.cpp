/*
 * Holds the numbers of every building node in one constant table and finds a row by its key or by
 * its kind and node. Both lookups share one search and return a reference into the table, which
 * lasts as long as the program, so a building can keep a pointer to its row. Neither a key nor a
 * pair of kind and node occurs twice, so the order of the rows does not affect the result.
 */
#include "towers/BuildingStats.h"

#include <algorithm>
#include <stdexcept>

namespace {

using enum BuildingKind;
using enum TowerKey;

// clang-format off
constexpr BuildingStats allStats[] = {
    // key              kind      node  range  damage  reload  offset
    {arrow_hut,         Tower1,   1,    110,   40,     75,     17},
    {dual_arrow_hut,    Tower1,   2,    150,   50,     50,     -5},
    {poison_spear,      Tower1,   3,    100,   60,     75,     17},
    {arrow_blaster,     Tower1,   4,    120,   40,     75,     2},
    {power_arrow,       Tower1,   5,    150,   100,    125},
    {acid_spray,        Tower1,   6,    120,   75,     150},
    {toxic_spurt,       Tower1,   7,    150,   35,     10},

    {fire_hut,          Tower2,   1,    90,    25,     20,     35},
    {torch_tosser,      Tower2,   2,    120,   80,     120,    20},
    {fire_burner,       Tower2,   3,    100,   20,     10},
    {fire_burst,        Tower2,   4,    120,   100,    50},
    {fireball_launcher, Tower2,   5,    120,   120,    90},
    {tnt_tower,         Tower2,   6,    90,    90,     120},
    {sun_tower,         Tower2,   7,    250,   15,     5},

    {stone_hut,         Tower3,   1,    160,   120,    185,    17},
    {stone_javelin,     Tower3,   2,    250,   200,    185,    17},
    {stone_ball,        Tower3,   3,    150,   80,     75,     17},
    {stone_sniper,      Tower3,   4,    275,   300,    185,    17},
    {multitarget,       Tower3,   5,    150,   200,    250},
    {earthshaker,       Tower3,   6,    100,   80,     125,    25},
    {smasher,           Tower3,   7,    200,   500,    150},

    {support_speed,     Pasif1,   1,    80,    0,      0},
    {support_damage,    Pasif2,   1,    80,    0,      0},
    {support_range,     Pasif3,   1,    80,    0,      0},

    {corrupt_ice,       Corrupt1, 1,    120,   0,      0},
    {corrupt_root,      Corrupt2, 1,    120,   0,      300},
    {corrupt_armor,     Corrupt3, 1,    120,   0,      0},
};
// clang-format on

const BuildingStats& findStats(const auto& matches) {
    const auto* found = std::ranges::find_if(allStats, matches);
    // Node 0, a building under construction, has no row and ends here, as does node 2 of a stone
    // or pile.
    if (found == std::end(allStats)) throw std::out_of_range("There is no such building");
    return *found;
}

}  // namespace

const BuildingStats& statsOf(TowerKey key) {
    return findStats([=](const BuildingStats& row) { return row.key == key; });
}

// `Tower2` with node 5 finds `fireball_launcher`: range 120, damage 120, reload 90. Callers must
// pass a node from 1 up, which is why a building under construction uses node 1.
const BuildingStats& statsOf(BuildingKind kind, int towerMode) {
    return findStats([=](const BuildingStats& row) { return row.kind == kind && row.towerMode == towerMode; });
}
