#include "Tower_library/TowerLibraryEntry.h"

#include <algorithm>

#include "Dino_library/Library.h"
#include "upgrade_tower/Offer.h"

namespace {

using enum TowerKey;
using namespace library;

// clang-format off
constexpr TowerLibraryEntry::Row table[] = {
    {arrow_hut,         arrowPage,   1,  4},
    {dual_arrow_hut,    arrowPage,   2,  6},
    {poison_spear,      arrowPage,   3,  8},
    {arrow_blaster,     arrowPage,   4, 10},
    {power_arrow,       arrowPage,   5, 12},
    {acid_spray,        arrowPage,   6, 14},
    {toxic_spurt,       arrowPage,   7, 16},

    {fire_hut,          firePage,    1, 18},
    {torch_tosser,      firePage,    2, 20},
    {fire_burner,       firePage,    3, 22},
    {fire_burst,        firePage,    4, 28},
    {fireball_launcher, firePage,    5, 30},
    {tnt_tower,         firePage,    6, 24},
    {sun_tower,         firePage,    7, 26},

    {stone_hut,         stonePage,   1, 32},
    {stone_javelin,     stonePage,   2, 34},
    {stone_ball,        stonePage,   3, 36},
    {stone_sniper,      stonePage,   4, 38},
    {multitarget,       stonePage,   5, 40},
    {earthshaker,       stonePage,   6, 42},
    {smasher,           stonePage,   7, 44},

    {support_speed,     supportPage, 1, 52},
    {support_damage,    supportPage, 2, 48},
    {support_range,     supportPage, 3, 50},

    {corrupt_ice,       corruptPage, 1, 56},
    {corrupt_root,      corruptPage, 2, 58},
    {corrupt_armor,     corruptPage, 3, 60},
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

// The library says what the build ring says, without the shop's bonuses, but for two places where it means to differ.
Offer textsOf(TowerKey tower) {
    Offer offer = Offer::of(tower);
    if (tower == sun_tower) offer.damage.base = 35;
    if (tower == stone_javelin) offer.description[0] = "more advance stone";
    return offer;
}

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
    const Offer texts = textsOf(row.tower);
    if (isTreePage(row.page)) {
        writeTitle(texts.name, -57);
        writeValue(std::to_string(texts.damage.base) + texts.damageUnit, {0, 20});
        writeValue(texts.speed, {0, 42});
        writeLines(texts.description, {.at = {0, -30}, .scale = 0.4, .tint = blackInk}, 14);
    } else {
        // The lines stand in the middle of the room below the title, however many of them there are.
        constexpr double spacing = 15, firstOfAll = -10;
        const auto missing = static_cast<double>(std::ranges::count(texts.description, std::string_view()));
        writeTitle(texts.name, -29);
        writeLines(texts.description, {.at = {0, firstOfAll + spacing * missing / 2}, .scale = 0.4, .tint = blackInk},
                   spacing);
    }
}
