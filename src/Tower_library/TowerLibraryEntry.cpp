/*
 * Builds one building's entry on the tower tab from a table row that gives its page and its spot
 * there. Pages with an upgrade tree and pages with a row of three differ in places, box picture
 * and layout of the texts, and `isTreePage` makes that choice both in `lookOf` and in the
 * constructor. The texts come from the building's `Offer` and are written once, at construction.
 */
#include "Tower_library/TowerLibraryEntry.h"

#include <algorithm>

#include "Dino_library/Library.h"
#include "Dino_library/LibraryPictures.h"
#include "upgrade_tower/Offer.h"

namespace {

using enum TowerKey;
using namespace library;

// clang-format off
constexpr TowerLibraryEntry::Row table[] = {
    {arrow_hut,         arrowPage,   1},
    {dual_arrow_hut,    arrowPage,   2},
    {poison_spear,      arrowPage,   3},
    {arrow_blaster,     arrowPage,   4},
    {power_arrow,       arrowPage,   5},
    {acid_spray,        arrowPage,   6},
    {toxic_spurt,       arrowPage,   7},

    {fire_hut,          firePage,    1},
    {torch_tosser,      firePage,    2},
    {fire_burner,       firePage,    3},
    {fire_burst,        firePage,    4},
    {fireball_launcher, firePage,    5},
    {tnt_tower,         firePage,    6},
    {sun_tower,         firePage,    7},

    {stone_hut,         stonePage,   1},
    {stone_javelin,     stonePage,   2},
    {stone_ball,        stonePage,   3},
    {stone_sniper,      stonePage,   4},
    {multitarget,       stonePage,   5},
    {earthshaker,       stonePage,   6},
    {smasher,           stonePage,   7},

    {support_speed,     supportPage, 1},
    {support_damage,    supportPage, 2},
    {support_range,     supportPage, 3},

    {corrupt_ice,       corruptPage, 1},
    {corrupt_root,      corruptPage, 2},
    {corrupt_armor,     corruptPage, 3},
};
// clang-format on

struct Spot {
    Point place;
    // The default reads `place`, so it must stay declared after it. A spot given only {384, 180}
    // opens its box at {0, 143}, below it, and one at {255, 360} opens at {0, -143}, above it.
    Point boxOffset = LibraryEntry::usualBoxOffset(place);
};

// The boxes of the hut's two branches open sideways, towards the middle of the tree.
constexpr Spot treeSpots[] = {
    {{384, 180}}, {{300, 270}, {160, 70}}, {{468, 270}, {-160, 70}}, {{255, 360}}, {{345, 360}}, {{428, 360}},
    {{513, 360}},
};
// At y 310 the usual offset would open these boxes downwards, so each spot names its own, upwards.
constexpr Spot rowSpots[] = {{{284, 310}, {0, -123}}, {{384, 310}, {0, -123}}, {{484, 310}, {0, -123}}};

// The library says what the build ring says, without the shop's bonuses, but for two places where it means to differ.
Offer textsOf(TowerKey tower) {
    Offer offer = Offer::of(tower);
    // The changes are made to this local offer, after it has been filled, and so show only in the
    // library.
    if (tower == sun_tower) offer.damage.base = 35;
    if (tower == stone_javelin) offer.description[0] = "more advance stone";
    return offer;
}

LibraryEntry::Look lookOf(const TowerLibraryEntry::Row& row) {
    const bool tree = isTreePage(row.page);
    // Spots count from 1 and the arrays from 0. A tree page takes 1 to 7 and a row page 1 to 3,
    // and nothing checks this. `torch_tosser`, spot 2, gets {300, 270} with its box at {160, 70}.
    const Spot& spot = tree ? treeSpots[row.spot - 1] : rowSpots[row.spot - 1];
    return {.key = towerKeyNames[row.tower],
            .page = row.page,
            .place = spot.place,
            .pictureStem = "tower library_",
            .picture = towerLibraryPicture(row.tower),
            .box = tree ? "box keterangan2" : "box keterangan3",
            .boxOffset = spot.boxOffset};
}

}  // namespace

std::span<const TowerLibraryEntry::Row> TowerLibraryEntry::rows() { return table; }

TowerLibraryEntry::TowerLibraryEntry(SceneNode& node, const Row& row)
    : LibraryEntry(node, lookOf(row)), tower(row.tower) {
    const Offer texts = textsOf(row.tower);
    // Only buildings on the tree pages show damage and speed.
    if (isTreePage(row.page)) {
        writeTitle(texts.name, -57);
        writeValue(std::to_string(texts.damage.base) + texts.damageUnit, {0, 20});
        writeValue(texts.speed, {0, 42});
        writeLines(texts.description, {.at = {0, -30}, .scale = 0.4, .tint = blackInk}, 14);
    } else {
        // The lines stand in the middle of the room below the title, however many of them there are.
        constexpr double spacing = 15, firstOfAll = -10;
        // Each empty line moves the first one down by half a spacing: with none it stands at -10,
        // with one at -2.5, with two at 5. This centres the text only if the empty lines come
        // last, since `writeLines` steps past them as well.
        const auto missing = static_cast<double>(std::ranges::count(texts.description, std::string_view()));
        writeTitle(texts.name, -29);
        writeLines(texts.description, {.at = {0, firstOfAll + spacing * missing / 2}, .scale = 0.4, .tint = blackInk},
                   spacing);
    }
}
