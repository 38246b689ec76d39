#include "interface/Ring.h"

#include <array>
#include <numbers>
#include <string_view>

#include "paint/Filters.h"
#include "paint/Lettering.h"
#include "widgets/Buttons.h"
#include "widgets/Signs.h"

namespace art {
namespace {

constexpr double iconSize = 40;
// Twice what the atlas keeps, so that the small figures come out smooth.
constexpr double iconDensity = 2 * standardDensity;

constexpr int firstBuildingIcon = 4;
// In the order of the icons' numbers.
constexpr std::array iconOrder{
    Building::stoneHut,         Building::stoneJavelin, Building::stoneBall,     Building::stoneSniper,
    Building::multitarget,      Building::earthShaker,  Building::smasher,       Building::arrowHut,
    Building::dualArrowHut,     Building::poisonSpear,  Building::arrowBlaster,  Building::powerArrow,
    Building::acidSpray,        Building::toxicSpurt,   Building::fireHut,       Building::torchTosser,
    Building::fireBurner,       Building::tntTower,     Building::sunTower,      Building::fireBurst,
    Building::fireballLauncher, Building::powerStone,   Building::sharpeyeStone, Building::swiftStone,
    Building::freezingPile,     Building::wildRoot,     Building::rottenMeat};

constexpr Colour arrowBackdrop = 0x4DBA2C, fireBackdrop = 0xF2701E, stoneBackdrop = 0x3F8FD8;
constexpr Colour supportBackdrop = 0x14B5B0, corruptBackdrop = 0x9440D0;

// A tile with a word across its foot.
Picture captioned(std::string_view word, Colour backdrop, bool lit, const std::function<void(Canvas&)>& emblem) {
    Canvas canvas(iconSize, iconSize, iconDensity);
    canvas.draw(iconTile(iconSize, backdrop, lit, emblem, iconDensity));
    canvas.inked(Path::rect({-18.2, 8.6, 18.2, 17}, 3), darker(backdrop, 0.6), 0.9);
    letter(canvas, word, {0, 12.8}, narrowed({.size = 8.2, .tracking = 0.2}, word, 33));
    return canvas.picture();
}

void crossedSpears(Canvas& canvas) {
    for (const bool mirrored : {true, false}) {
        canvas.placed({.at = {0, -1}, .mirrored = mirrored}, [&] {
            canvas.shaded(Path::taper({{-10, 10}, {5, -5}}, {2.6, 2.6}), woodColour, 1, 0.8);
            const Path head = Path::roundedPolygon({{0, -8.5}, {3.8, 1}, {0, 4}, {-3.8, 1}}, 0.8);
            canvas.shaded(head.rotated(std::numbers::pi / 4).moved({7, -7}), 0xDCE4EE, 1.4, 0.8);
        });
    }
}

void risingArrows(Canvas& canvas) {
    for (const auto& [at, scale] : {std::pair{Vec2{-9, 1}, 0.5}, {{9, 1}, 0.5}, {{0, -3}, 0.9}}) {
        const Path arrow = symbolPath(Symbol::forward).rotated(-std::numbers::pi / 2).scaled(scale).moved(at);
        canvas.shaded(arrow, goldColour, 1.8 * scale, 0.9);
    }
}

void skull(Canvas& canvas) {
    canvas.placed({{0, -4}}, [&] {
        bone(canvas, {-10.5, -5}, {10.5, 8}, 2.8);
        bone(canvas, {-10.5, 8}, {10.5, -5}, 2.8);
        canvas.shaded(Path::ellipse({0, -1.5}, 8.4, 7.4) + Path::rect({-5, 0, 5, 9}, 2), boneColour, 1.4, 0.9);
        for (const double side : {-1.0, 1.0}) {
            canvas.fill(Path::ellipse({}, 2.3, 2.7).rotated(side * 0.5).moved({side * 3.6, -0.4}), inkColour);
            canvas.fill(Path::circle({side * 3.4, -0.2}, 0.9), 0xB6F24A);
            canvas.stroke(Path::line({{side * 1.6, 6.6}, {side * 1.6, 9}}), inkColour, 0.7);
        }
        canvas.fill(Path::roundedPolygon({{0, 2}, {1.4, 4.8}, {-1.4, 4.8}}, 0.5), inkColour);
    });
}

void coinHeap(Canvas& canvas) {
    drawSign(canvas, Sign::coin, {-7, 1}, 15, -0.3);
    drawSign(canvas, Sign::coin, {7.5, 1.5}, 15, 0.3);
    drawSign(canvas, Sign::coin, {0, -4}, 20);
}

// Two pairs of tusks bracket the slot. They keep to the gap between the rows above and below it in which the buttons
// may stand, because the buttons are see-through.
Picture ringFrame() {
    return painted(130, 60, [](Canvas& canvas) {
        for (const bool mirrored : {true, false}) {
            canvas.placed({.mirrored = mirrored}, [&] {
                tusk(canvas, {46, 0}, {33, -24}, 8, 0.17);
                tusk(canvas, {46, 0}, {33, 24}, 8, -0.17);
                leafSpray(canvas, {.at = {47, 0}, .scale = 0.4});
                lashing(canvas, {46, 0}, 9);
            });
        }
    });
}

// The game draws this at a fifth of its strength, so its rim is broad: the dark band shows on sand and snow, the white
// one on forest and ash, and the blue inside cools even the palest ground.
Picture rangeCircle() {
    constexpr double radius = 50;
    return painted(2 * radius, 2 * radius, [](Canvas& canvas) {
        canvas.fill(Path::circle({}, radius), 0x000820);
        canvas.fill(Path::circle({}, radius - 3.5), 0xFFFFFF);
        canvas.fill(Path::circle({}, radius - 6.5), Paint::radial({}, radius, {{0.2, 0x9CCCFF}, {0.9, 0x1470FF}}));
    });
}

// The javelin tower and the ball tower are alike when small, so their tiles also show what each throws.
void missileBadge(Canvas& canvas, Building building) {
    if (building != Building::stoneJavelin && building != Building::stoneBall) return;
    canvas.placed({.at = {8.5, 8}, .scale = 0.88}, [&] {
        canvas.shaded(Path::circle({}, 7.2), 0xFFF3D0, 1.2, 1);
        if (building == Building::stoneBall) {
            canvas.shaded(Path::circle({0.3, 0.3}, 4.6), stoneColour, 1.6, 0.9);
            canvas.fill(Path::circle({-1.5, -1.4}, 1.1), Colour(0xFFFFFF).alpha(0.8));
        } else {
            canvas.shaded(Path::taper({{-5.2, 5.2}, {2, -2}}, {1.5, 1.5}), woodColour, 0.6, 0.7);
            const Path head = Path::roundedPolygon({{0, -4.6}, {2.1, 0.6}, {0, 2.2}, {-2.1, 0.6}}, 0.5);
            canvas.shaded(head.rotated(std::numbers::pi / 4).moved({3.3, -3.3}), 0xDCE4EE, 0.9, 0.7);
        }
    });
}

}  // namespace

Colour backdropOf(Building building) {
    if (building >= Building::freezingPile) return corruptBackdrop;
    if (building >= Building::swiftStone) return supportBackdrop;
    if (building >= Building::stoneHut) return stoneBackdrop;
    return building >= Building::fireHut ? fireBackdrop : arrowBackdrop;
}

Picture buildingIcon(Building building, bool lit) {
    // The foot of a building is much like any other's, so the tile shows the upper part large.
    const Picture figure = fitted(buildingPicture(building), {-18, -14.5, 18, 23});
    // A firm line and a halo part it from a backdrop of its own line's colour.
    const Picture haloed = shadowed(outlined(figure, 0.4), 2, {}, 0xFFFBE0);
    return iconTile(
        iconSize, backdropOf(building), lit,
        [&](Canvas& canvas) {
            canvas.draw(haloed);
            missileBadge(canvas, building);
        },
        iconDensity);
}

Picture categoryIcon(Category category, bool lit) {
    if (category == Category::attack) return captioned("ATTACK", 0xE23A2A, lit, crossedSpears);
    if (category == Category::support) return captioned("SUPPORT", supportBackdrop, lit, risingArrows);
    return captioned("CORRUPT", corruptBackdrop, lit, skull);
}

Picture sellIcon() { return captioned("SELL", 0xB5651F, false, coinHeap); }

void addRing(Catalogue& catalogue) {
    catalogue.add("icon_tower_1", [] { return categoryIcon(Category::support); });
    catalogue.add("icon_tower_2", [] { return categoryIcon(Category::attack); });
    catalogue.add("icon_tower_3", [] { return categoryIcon(Category::corrupt); });
    catalogue.addNumbered("icon_tower_", firstBuildingIcon, firstBuildingIcon + static_cast<int>(iconOrder.size()) - 1,
                          [](int number) { return buildingIcon(iconOrder.at(number - firstBuildingIcon)); });
    catalogue.add("button_sell_over", sellIcon);
    catalogue.add("locked button", [] { return tileLock(iconSize, 1); });
    catalogue.add("bingkai 90_60", ringFrame);
    catalogue.add("circle", rangeCircle, Trim::none);
}

}  // namespace art
