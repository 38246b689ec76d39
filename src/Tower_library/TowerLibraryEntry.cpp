#include "Tower_library/TowerLibraryEntry.h"

#include "Dino_library/Library.h"

namespace {

using enum TowerKey;
using namespace library;

// clang-format off
constexpr TowerLibraryEntry::Row table[] = {
    {arrow_hut, arrowPage, 1, 4, "ARROW HUT", "40", "average",
     {"throwing arrows to", "damaging nearby", "enemies"}},
    {dual_arrow_hut, arrowPage, 2, 6, "DUAL ARROW HUT", "50", "fast",
     {"add an extra man", "to double it up"}},
    {poison_spear, arrowPage, 3, 8, "POISON SPEAR", "60", "average",
     {"poison and slow the", "enemies using the", "poison spears"}},
    {arrow_blaster, arrowPage, 4, 10, "ARROW BLASTER", "40 per arrow", "average",
     {"blast an amount of", "arrows to damage", "an enemy"}},
    {power_arrow, arrowPage, 5, 12, "POWER ARROW", "100", "slow",
     {"blast all enemies in", "it's arrow's path"}},
    {acid_spray, arrowPage, 6, 14, "ACID SPRAY", "75 per ball", "average",
     {"spraying acid balls", "with more poison", "and slow effect"}},
    {toxic_spurt, arrowPage, 7, 16, "TOXIC SPURT", "35", "very fast",
     {"rapidly shooting", "toxic projectiles", "with slow effect"}},

    {fire_hut, firePage, 1, 18, "FIRE HUT", "25", "fast",
     {"throwing fire arrows", "to burn", "the enemies"}},
    {torch_tosser, firePage, 2, 20, "TORCH TOSSER", "80", "average",
     {"deal splash damage to", "an enemy and all", "enemies nearby it"}},
    {fire_burner, firePage, 3, 22, "FIRE BURNER", "35", "very fast",
     {"burn them all", "with the", "rapid fire attack"}},
    {fire_burst, firePage, 4, 28, "FIRE BURST", "100", "fast",
     {"shoots fire projectiles", "with a critical chance", "(2.5x dmg)"}},
    {fireball_launcher, firePage, 5, 30, "FIREBALL LAUNCHER", "120 per ball", "average",
     {"spreads fireballs to", "an enemy direction"}},
    {tnt_tower, firePage, 6, 24, "TNT TOWER", "90", "average",
     {"blast all enemies", "in range", "with an explosion"}},
    {sun_tower, firePage, 7, 26, "SUN TOWER", "35", "very fast",
     {"sun blessed tower", "with a very", "long range attack"}},

    {stone_hut, stonePage, 1, 32, "STONE HUT", "120", "very slow",
     {"throwing rocks", "to deal", "greater damage"}},
    {stone_javelin, stonePage, 2, 34, "STONE JAVELIN", "200", "very slow",
     {"more advance stone", "weapon with", "more damage"}},
    {stone_ball, stonePage, 3, 36, "STONE BALL", "80", "average",
     {"throwing bouncy balls", "to hit", "multiple enemies"}},
    {stone_sniper, stonePage, 4, 38, "STONE SNIPER", "300", "very slow",
     {"long ranged, with a", "chance of a huge", "damage (4x dmg)"}},
    {multitarget, stonePage, 5, 40, "MULTITARGET", "200", "very slow",
     {"directly hit multiple", "targets at", "the same time"}},
    {earthshaker, stonePage, 6, 42, "EARTH SHAKER", "80", "average",
     {"shake the ground", "and", "slow them all"}},
    {smasher, stonePage, 7, 44, "SMASHER", "500", "super slow",
     {"throwing big stone", "with a 25%", "stun chance"}},

    {support_speed, supportPage, 1, 52, "SWIFT STONE", "", "",
     {"add more", "attack speed", "to nearby towers"}},
    {support_damage, supportPage, 2, 48, "POWER STONE", "", "",
     {"add more damage", "to nearby towers"}},
    {support_range, supportPage, 3, 50, "SHARPEYE STONE", "", "",
     {"add more range", "to nearby towers"}},

    {corrupt_ice, corruptPage, 1, 56, "FREEZING PILE", "", "",
     {"freeze all enemies", "within range.", "Slowing their movement", "while on range"}},
    {corrupt_root, corruptPage, 2, 58, "WILD ROOT", "", "",
     {"entangle enemies", "within range with roots.", "Enemies can't move", "while entangled"}},
    {corrupt_armor, corruptPage, 3, 60, "ROTTEN MEAT PILE", "", "",
     {"reduce within range", "enemies armor.", "Enemies will receive", "more damage"}},
};
// clang-format on

struct Spot {
    Point place;
    Point boxOffset = LibraryEntry::usualBoxOffset(place);
};

// The boxes of the hut's two branches open sideways, towards the middle of the tree.
constexpr Spot treeSpots[] = {
    {{384, 180}}, {{300, 270}, {160, 70}}, {{468, 270}, {-160, 70}}, {{255, 360}}, {{345, 360}}, {{428, 360}},
    {{513, 360}},
};
constexpr Spot rowSpots[] = {{{284, 310}, {0, -123}}, {{384, 310}, {0, -123}}, {{484, 310}, {0, -123}}};

LibraryEntry::Look lookOf(const TowerLibraryEntry::Row& row) {
    const bool tree = isTreePage(row.page);
    const Spot& spot = tree ? treeSpots[row.spot - 1] : rowSpots[row.spot - 1];
    return {.key = towerKeyNames[row.tower],
            .page = row.page,
            .place = spot.place,
            .pictureStem = "tower library_",
            .picture = row.picture,
            .box = tree ? "box keterangan2" : "box keterangan3",
            .boxOffset = spot.boxOffset};
}

}  // namespace

std::span<const TowerLibraryEntry::Row> TowerLibraryEntry::rows() { return table; }

TowerLibraryEntry::TowerLibraryEntry(SceneNode& node, const Row& row)
    : LibraryEntry(node, lookOf(row)), tower(row.tower) {
    if (isTreePage(row.page)) {
        writeTitle(row.title, -57);
        writeValue(row.damage, {0, 20});
        writeValue(row.reload, {0, 42});
        writeLines(row.lines, {.at = {0, -30}, .scale = 0.4, .tint = blackInk}, 14);
    } else {
        writeTitle(row.title, -43);
        writeLines(row.lines, {.at = {0, -16}, .scale = 0.4, .tint = blackInk}, 15);
    }
}
