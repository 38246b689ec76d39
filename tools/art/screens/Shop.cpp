/*
 * Paints the upgrade shop: the board with its shelves and shopkeeper, the upgrade icons, the marks
 * for bought levels and the buttons. addShop enters them all in the catalogue under fixed names.
 * The order of the two tables, buildingUpgrades and then skills, decides which icon gets which
 * number, and the shelves have room for the same fifteen upgrades. The board leaves its slots, its
 * details panel and its purse empty of icons and figures.
 */
#include <array>

#include "model/Render.h"
#include "paint/Filters.h"
#include "paint/Lettering.h"
#include "people/Stances.h"
#include "scenery/Relics.h"
#include "scenery/Village.h"
#include "screens/Controls.h"

#include "screens/Screen.h"
#include "screens/Screens.h"

#include "widgets/Panels.h"
#include "widgets/Signs.h"
#include "widgets/SkillIcons.h"

namespace art {
namespace {

constexpr double iconSize = 62;

// A building, and a sign for what the upgrade improves.
struct BuildingUpgrade {
    Building building;
    Sign improves;
};

// In the order of the pictures' numbers, which the skills continue.
constexpr std::array<BuildingUpgrade, 11> buildingUpgrades{{
    {Building::arrowHut, Sign::damage},
    {Building::fireHut, Sign::damage},
    {Building::poisonSpear, Sign::damage},
    {Building::fireHut, Sign::range},
    {Building::stoneHut, Sign::speed},
    {Building::swiftStone, Sign::speed},
    {Building::sharpeyeStone, Sign::range},
    {Building::powerStone, Sign::damage},
    {Building::freezingPile, Sign::speed},
    {Building::wildRoot, Sign::range},
    {Building::rottenMeat, Sign::armour},
}};
constexpr std::array skills{Skill::lightning, Skill::entrapment, Skill::eggnition, Skill::headKnock};

// One row of upgrade slots, with y at its centre line. The item counts add up to the 15 upgrades
// of the two tables, so a new upgrade needs a wider shelf as well as a new row.
struct Shelf {
    const char* heading;
    double y;
    int items;
};
constexpr std::array<Shelf, 4> shelves{
    {{"TOWERS", 157, 5}, {"SUPPORT STONES", 247, 3}, {"CORRUPT PILES", 337, 3}, {"SKILLS", 427, 4}}};

// Each upgrade has two pictures in a row, the second of them lit.
Picture upgradeIcon(int number) {
    // Number 7 gives upgrade 3, lit, which is the fire hut's range. Number 24 gives upgrade 12,
    // which is past the 11 buildings and so becomes skills[1], unlit.
    const std::size_t upgrade = number / 2;
    const bool lit = number % 2 == 1;
    if (upgrade >= buildingUpgrades.size()) return skillIcon(skills[upgrade - buildingUpgrades.size()], iconSize, lit);
    const BuildingUpgrade& row = buildingUpgrades[upgrade];
    return painted(iconSize, iconSize, [&](Canvas& canvas) {
        canvas.draw(buildingTile(row.building, iconSize, lit));
        // The game puts its own marks on the upper left and lower right corners.
        constexpr Vec2 corner{-18.5, 18.5};
        canvas.inked(Path::circle(corner, 11), boneColour);
        drawSign(canvas, row.improves, corner, 18);
    });
}

void paintTick(Canvas& canvas, Vec2 centre, double radius, bool earned) {
    canvas.shaded(Path::circle(centre, radius), earned ? goColour : Colour(0x5A4A48), radius / 6);
    if (earned) emboss(canvas, symbolPath(Symbol::tick), {.at = centre, .scale = radius / 16});
}

// A disc for each level of the upgrade, ticked for those that are bought.
Picture boughtMark(int bought, int levels) {
    return painted(48, 40, [=](Canvas& canvas) {
        const double radius = levels == 1 ? 11 : 8.5;
        for (int level = 0; level < levels; ++level) {
            // Discs are placed leftwards from the last one, whose right and bottom edges stay at
            // 15 for either radius. With two levels the centres are at x = -9.65 and 6.5, which is
            // 1.9 radii apart, so the discs overlap slightly.
            paintTick(canvas, {15 - radius * (1 + 1.9 * (levels - 1 - level)), 15 - radius}, radius, level < bought);
        }
    });
}

void paintShelf(Canvas& canvas, Shelf shelf) {
    // Each item takes 60 units and the hollow adds 8 more, so five items give a shelf from 108 to
    // 416.
    hollow(canvas, Path::rect({108, shelf.y - 32, 116 + 60.0 * shelf.items, shelf.y + 32}, 12), Colour(0x4A2818));
    TextStyle style = displayStyle(16, 0xFFFFFF, 0xFFE0A0);
    style.align = Align::left;
    letter(canvas, shelf.heading, {136, shelf.y - 44}, style);
}

void paintProp(Canvas& canvas, const Model& model, Vec2 foot, double scale, double yaw = 0) {
    const Picture prop = render(model, {.yaw = yaw, .pitch = 10, .scale = scale, .grounded = true});
    canvas.draw(shadowed(prop, 3, {2, 2}), {foot});
}

void paintShopkeeper(Canvas& canvas) {
    paintProp(canvas, scenery::berryBasket(1), {468, 172}, 2.4);
    paintProp(canvas, scenery::berryBasket(2), {640, 172}, 2.4);
    paintProp(canvas, person(looks::elder, stances::waving()), {552, 194}, 2.6, -104);
}

// Odds and ends on ledges, where the short shelves leave the wall bare.
void paintCurios(Canvas& canvas) {
    // The shelves of three items end at x = 296, so ledges that start at 310 clear them.
    for (const double y : {268, 358}) plank(canvas, {310, y, 412, y + 11}, static_cast<int>(y));
    paintProp(canvas, scenery::skull(), {360, 269}, 1.5, 215);
    paintProp(canvas, scenery::nest(1), {360, 356}, 1.9);
}

void paintShopBoard(Canvas& canvas) {
    paintBoard(canvas, {92, 76, 690, 486}, 31);
    for (const Shelf shelf : shelves) paintShelf(canvas, shelf);
    paintCurios(canvas);
    paintShopkeeper(canvas);
    // The panel must follow the shopkeeper. Its top edge at 165 is above his foot at 194 and the
    // baskets' at 172, so it hides their lower parts and they seem to stand behind it.
    stonePanel(canvas, {426, 165, 678, 408}, 8, 0xB9AFA2);
    hollow(canvas, Path::rect({434, 172, 670, 401}, 14), Paint::radial({552, 216}, 200, 0x565078, 0x262238));
    titleSign(canvas, Box::around({350, 66}, 190, 46), "UPGRADES");
    const Box purse{523, 61, 625, 106};
    castShadow(canvas, Path::rect(purse, 7));
    hidePanel(canvas, purse, 3);
}

}  // namespace

void addShop(Catalogue& catalogue) {
    addMenuBasics(catalogue);
    // The board is painted in screen coordinates, and its sprite stands at (384, 276), 20 below
    // the screen's centre.
    catalogue.add("shop board", [] { return paintedInPlace(screenArea, {384, 276}, paintShopBoard); });
    catalogue.add("buah shop", [] { return signPicture(Sign::berry, 32); });
    addButton(catalogue, "button_buy_2_0", "button_buy_2_1", std::bind_front(labelButton, "BUY", 110, 50, goColour));
    addButton(catalogue, "btn_reset_0", "btn_reset_1", std::bind_front(labelButton, "RESET", 110, 50, stopColour));
    // Both ends count: 15 upgrades with two pictures each fill 0 to 29. A longer table needs a
    // higher last number here, and the names from 30 onwards would have to move.
    catalogue.addNumbered("icon_shop_", 0, 29, upgradeIcon);
    catalogue.add("icon_shop_30", [] { return alertBadge(18); });
    // These show one of one, one of two and two of two levels bought. There is no picture for an
    // upgrade without any level bought.
    catalogue.add("icon_shop_31", [] { return boughtMark(1, 1); });
    catalogue.add("icon_shop_32", [] { return boughtMark(1, 2); });
    catalogue.add("icon_shop_33", [] { return boughtMark(2, 2); });
}

}  // namespace art
