#include <array>

#include "paint/Filters.h"
#include "paint/Lettering.h"
#include "people/Stances.h"
#include "scenery/Village.h"
#include "screens/Controls.h"
#include "screens/Portraits.h"
#include "screens/Screen.h"
#include "screens/Screens.h"
#include "screens/scenes/Figures.h"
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

struct Shelf {
    const char* heading;
    double y;
};
constexpr std::array<Shelf, 4> shelves{
    {{"TOWERS", 157}, {"SUPPORT STONES", 247}, {"CORRUPT PILES", 337}, {"SKILLS", 427}}};

// Each upgrade has two pictures in a row, the second of them lit.
Picture upgradeIcon(int number) {
    const std::size_t upgrade = number / 2;
    const bool lit = number % 2 == 1;
    if (upgrade >= buildingUpgrades.size()) return skillIcon(skills[upgrade - buildingUpgrades.size()], iconSize, lit);
    const BuildingUpgrade& row = buildingUpgrades[upgrade];
    return iconTile(iconSize, backdropOf(row.building), lit, [&](Canvas& canvas) {
        canvas.placed({{2, 0}}, [&] { paintPortrait(canvas, row.building); });
        canvas.draw(outlined(signPicture(row.improves, 13, canvas.density()), 0.8, 0xFFFFFF), {{-8.5, 7.5}});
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
            paintTick(canvas, {15 - radius * (1 + 1.9 * (levels - 1 - level)), 15 - radius}, radius, level < bought);
        }
    });
}

void paintShelf(Canvas& canvas, Shelf shelf) {
    hollow(canvas, Path::rect({108, shelf.y - 32, 416, shelf.y + 32}, 10), Colour(0x4A2818));
    TextStyle style = displayStyle(16, 0xFFFFFF, 0xFFE0A0);
    style.align = Align::left;
    letter(canvas, shelf.heading, {136, shelf.y - 44}, style);
}

void paintShopkeeper(Canvas& canvas) {
    const auto draw = [&](const Model& model, Vec2 foot, double scale, double yaw) {
        canvas.draw(shadowed(render(model, {.yaw = yaw, .pitch = 10, .scale = scale}), 3, {2, 2}), {foot});
    };
    draw(scenery::berryBasket(1), {468, 176}, 2.4, 0);
    draw(scenery::berryBasket(2), {640, 176}, 2.4, 0);
    draw(person(looks::elder, stances::waving()), {552, 200}, 2.9, -108);
}

void paintShopBoard(Canvas& canvas) {
    paintBoard(canvas, {92, 76, 690, 486}, 31);
    for (const Shelf shelf : shelves) paintShelf(canvas, shelf);
    paintShopkeeper(canvas);
    stonePanel(canvas, {426, 168, 678, 408}, 8, 0xB9AFA2);
    hollow(canvas, Path::rect({434, 176, 670, 401}, 14), Paint::radial({552, 216}, 200, 0x565078, 0x262238));
    titleSign(canvas, Box::around({350, 66}, 190, 46), "UPGRADES");
    const Box purse{524, 60, 628, 106};
    castShadow(canvas, Path::rect(purse, 7));
    hidePanel(canvas, purse, 3);
}

}  // namespace

void addShop(Catalogue& catalogue) {
    addMenuBasics(catalogue);
    catalogue.add("shop board", [] { return paintedInPlace(screenArea, {384, 276}, paintShopBoard); });
    catalogue.add("buah shop", [] { return signPicture(Sign::berry, 32); });
    addButton(catalogue, "button_buy_2_0", "button_buy_2_1", std::bind_front(labelButton, "BUY", 110, 50, goColour));
    addButton(catalogue, "btn_reset_0", "btn_reset_1", std::bind_front(labelButton, "RESET", 110, 50, stopColour));
    catalogue.addNumbered("icon_shop_", 0, 29, upgradeIcon);
    catalogue.add("icon_shop_30", [] { return alertBadge(21); });
    catalogue.add("icon_shop_31", [] { return boughtMark(1, 1); });
    catalogue.add("icon_shop_32", [] { return boughtMark(1, 2); });
    catalogue.add("icon_shop_33", [] { return boughtMark(2, 2); });
}

}  // namespace art
