/*
 * Stages the pictures of the building lessons and pairs them with their words. A scene is a
 * function that gets a Diorama, lays the ground with `field` or `road`, and then adds things from
 * back to front, since what comes later covers what is there. `buildingLessons` hands these
 * functions over uncalled, beside their captions. Scenes that differ in a few values share one
 * body: `supported` for the stones, `corrupted` for the piles and `finalForms` for the last
 * upgrades. Positions count from the middle of the view, with y growing downward.
 */
#include <array>

#include "buildings/Emblems.h"
#include "effect_dinoskill/MarkerHeights.h"
#include "interface/Hud.h"
#include "interface/Lessons.h"
#include "interface/Ring.h"
#include "scenery/Plants.h"
#include "scenery/Village.h"
#include "widgets/Signs.h"

namespace art {
namespace {

// The middle line of the road. Walkers get a y that is 4 to 8 more, which puts their feet on its
// nearer half.
constexpr double roadY = 24;

// Three buttons in a row over a slot, as the game opens them.
void ring(Diorama& view, const std::array<Picture, 3>& icons, Vec2 middle) {
    constexpr double spacing = 47, scale = 1.1;
    // Starts one step to the left, so that the second of the three icons falls on `middle`: x is
    // -47, 0 and 47 for a middle of 0. The hands in pickCategory and pickHut aim at the first icon
    // by fixed numbers and must move with the spacing.
    Vec2 at = middle - Vec2{spacing, 0};
    for (const Picture& icon : icons) {
        view.control(icon, at, scale);
        at.x += spacing;
    }
}

void pickSlot(Diorama& view) {
    // Measured from the top edge, so the road stays at the back whatever the height of the view,
    // and leaves grass round the slot.
    view.road(view.area.top + 2);
    view.prop(scenery::berryBush(2), {-58, 42});
    view.slot({0, 10}, 1.15);
    view.tap({3, 9});
}

void pickCategory(Diorama& view) {
    view.field();
    view.slot({0, 28});
    ring(view, {categoryIcon(Category::attack, true), categoryIcon(Category::support), categoryIcon(Category::corrupt)},
         {0, -24});
    view.tap({-47, 3});
}

void pickHut(Diorama& view) {
    view.field();
    view.slot({0, 28});
    ring(view,
         {buildingIcon(Building::arrowHut, true), buildingIcon(Building::fireHut), buildingIcon(Building::stoneHut)},
         {0, -24});
    // The 2 writes "x2" beside the hand, to match the caption's second tap. The first icon's
    // centre is at (-47, -24), so the fingertip rests on its lower right part.
    view.tap({-38, -8}, 2);
}

void callWave(Diorama& view) {
    view.road(roadY);
    view.dinosaur(SpeciesKey::iguanadon, {-80, roadY + 4});
    view.dinosaur(SpeciesKey::babyiguanadon, {-22, roadY + 8});
    view.control(hintArrow(), {52, -42}, 0.65);
    view.control(waveButton(Press::up), {52, 4}, 1.1);
    view.tap({64, 16});
}

void loseBerry(Diorama& view) {
    view.road(roadY);
    view.prop(scenery::hut(), {86, -6}, 0.9);
    view.prop(scenery::gatePost(), {38, -2}, 0.9);
    view.prop(scenery::berryHoard(1), {74, roadY + 12}, 1.25);
    view.dinosaur(SpeciesKey::iguanadon, {-8, roadY + 8}, Expression::fierce);
    view.arrow({-98, roadY}, {-50, roadY});
    view.control(livesPanel(), {-66, -36});
    // Set 18 to the right of the panel's centre, clear of the berry at its left end. The number
    // has to agree with the "all five" of the caption.
    view.figure("x 5", {-48, -37}, 18);
}

void openUpgrades(Diorama& view) {
    view.field();
    view.building(Building::arrowHut, {0, 44}, 0.85);
    ring(view, {buildingIcon(Building::dualArrowHut), buildingIcon(Building::poisonSpear), sellIcon()}, {0, -32});
    view.tap({12, 26});
}

void chooseBranch(Diorama& view) {
    view.field();
    view.building(Building::arrowHut, {0, 38}, 0.8);
    view.building(Building::dualArrowHut, {-77, 28}, 1.05);
    view.building(Building::poisonSpear, {77, 28}, 1.05);
    // The two arrows mirror each other. The bow changes its sign with the side because it is
    // measured from the arrow's own direction; with one sign for both, one would arch upward and
    // the other sag.
    for (const double side : {-1.0, 1.0}) view.arrow({side * 12, -18}, {side * 47, -28}, -side * 0.18);
}

void gain(Diorama& view, std::string_view amount, Vec2 at) {
    drawSign(view.canvas, Sign::coin, at + Vec2{-10, 3}, 28, -0.3);
    drawSign(view.canvas, Sign::coin, at + Vec2{9, -2}, 32);
    view.figure(amount, at + Vec2{0, 30}, 24, 0xFFF04A);
}

void sell(Diorama& view) {
    view.field();
    view.building(Building::arrowHut, {-76, 30});
    view.control(sellIcon(), {-14, -24}, 1.3);
    view.tap({4, -12}, 2);
    view.arrow({20, -34}, {56, -22}, -0.15);
    gain(view, "+50", {80, -4});
}

void callEarly(Diorama& view) {
    view.field();
    view.control(wavePanel(), {-66, -4}, 0.85);
    // The panel is drawn with empty slots, and the figures are laid over them by hand. The upper
    // slot's middle is 7.5 above the panel's centre, so at a scale of 0.85 it falls at -4 - 6.4,
    // about -10; the lower one is 26 below, at -4 + 22.1, about 18. The time stands 4 further
    // right to clear the hourglass.
    view.figure("2 / 6", {-66, -10}, 15);
    view.figure("00 : 15", {-62, 18}, 13);
    view.control(waveButton(Press::up), {6, -8});
    view.tap({14, 6});
    view.arrow({30, -32}, {64, -24}, -0.18);
    gain(view, "+75", {82, -4});
}

void supported(Diorama& view, Building stone, Building tower, const Emblem& gift) {
    view.field();
    constexpr Vec2 towerAt{32, 6}, stoneAt{-32, 60};
    // The range and the glow are painted before the buildings, so that they lie on the ground and
    // behind the tower. The tower must stand inside the range for the picture to make sense.
    view.reach({-20, 36}, 108, gift.colour);
    view.canvas.glow(towerAt + Vec2{0, -20}, 60, gift.colour);
    view.building(tower, towerAt, 1.1);
    view.building(stone, stoneAt, 1.1);
    view.arrow({-40, -16}, {-4, -42}, -0.22);
    Path sign;
    // The outlines are gathered into one path, to be embossed as a single sign. The minus turns
    // them over, as the canvas has its y downward.
    for (const std::vector<Vec2>& outline : gift.outlines) sign += Path::polygon(outline).scaled(11, -11);
    view.control(roundButton(44, gift.colour, Press::up, [&](Canvas& face) { emboss(face, sign); }), {-46, -60});
}

void swiftness(Diorama& view) { supported(view, Building::swiftStone, Building::stoneHut, swiftEmblem()); }
void power(Diorama& view) { supported(view, Building::powerStone, Building::arrowHut, powerEmblem()); }
void sharpness(Diorama& view) { supported(view, Building::sharpeyeStone, Building::fireHut, sharpeyeEmblem()); }

void fireMisses(Diorama& view) {
    view.field();
    view.building(Building::fireHut, {-70, 30});
    view.flyer(SpeciesKey::giantpterodactyl, {62, 8}, 28);
    // The full name, with its frame number: the burner's frames begin at 1, those of the stone hut
    // at 0.
    view.effect("fire_burner_1", {.at = {-30, -12}, .scale = 0.6});
    view.verdict({2, -12}, false);
}

void othersHit(Diorama& view) {
    view.field();
    view.building(Building::arrowHut, {-80, 28}, 0.9);
    view.building(Building::stoneHut, {-28, 34}, 0.9);
    view.flyer(SpeciesKey::giantpterodactyl, {74, 8}, 28);
    view.effect("arrow hut_54_22", {.at = {6, -32}, .scale = 0.6, .turn = 0.1});
    view.effect("stone_hut_0", {.at = {12, -12}, .scale = 0.6});
    view.verdict({24, 24}, true);
}

// The four last forms of a line, which follow one another in the list of buildings.
template <Building first>
void finalForms(Diorama& view) {
    view.field();
    constexpr std::array<Vec2, 4> places{{{-50, 4}, {17, 4}, {-17, 45}, {50, 45}}};
    // `first` is a template argument because a scene takes nothing but the Diorama. Counting up
    // from it gives the four forms, so the order of the enum decides what is shown. The back row
    // comes first in `places`, and the front row, half a step to the right, overlaps it.
    int kind = static_cast<int>(first);
    for (const Vec2 place : places) view.building(static_cast<Building>(kind++), place, 0.68);
}

// The marker stands as high above the victim's feet as the game shows it.
void corrupted(Diorama& view, Building pile, SpeciesKey victim, const char* marker, double markerHeight,
               Colour colour) {
    constexpr Vec2 pileAt{-34, -2}, victimAt{26, 42};
    // Puts the middle of the road 6 above the victim's feet, so that the victim walks on it like
    // the dinosaurs of the other scenes.
    view.road(victimAt.y - 6);
    view.reach(pileAt + Vec2{0, 8}, 106, colour);
    view.building(pile, pileAt, 0.9);
    view.dinosaur(victim, victimAt, Expression::startled);
    // The height is added to a y that grows downward, so it takes a negative one to lift the
    // marker off the feet.
    view.effect(marker, {victimAt + Vec2{0, markerHeight}});
}

void freezing(Diorama& view) {
    corrupted(view, Building::freezingPile, SpeciesKey::raptor, "effect_ice_3", markerHeights::ice, 0x58C8FF);
}
void rooting(Diorama& view) {
    corrupted(view, Building::wildRoot, SpeciesKey::hypsilophodon, "effect_wild_root_6", markerHeights::wildRoot,
              0x58C040);
}
void rotting(Diorama& view) {
    corrupted(view, Building::rottenMeat, SpeciesKey::triceratops, "effect_stink_3", markerHeights::rottenSmoke,
              0xB060E0);
}

}  // namespace

std::vector<Lesson> buildingLessons() {
    // The captions repeat facts that the scenes paint, such as the five berries or the double tap
    // on SELL, and nothing but care keeps the two in step. A newline parts a heading from its
    // explanation, and the text after the scenes is left out where a lesson has no closing line.
    return {
        {"tutorial_1",
         1,
         "BUILD A TOWER",
         {{"Tap an empty ring of stones by the road.", pickSlot},
          {"Choose ATTACK to see the three huts.", pickCategory},
          {"Tap a hut to look at it. Tap again to build it!", pickHut}}},
        {"tutorial_2",
         1,
         "GUARD THE BERRIES",
         {{"Ready? Tap the red button to call the first wave of dinosaurs.", callWave},
          {"Each one that gets through eats a berry. Don't lose all five!", loseBerry}}},
        {"tutorial_3",
         2,
         "UPGRADE YOUR TOWERS",
         {{"Tap a tower to see the two ways in which it can grow.", openUpgrades},
          {"Tap an upgrade to read about it, and tap it again to buy it.", chooseBranch}}},
        {"tutorial_11",
         2,
         "EARN MORE COINS",
         {{"Tap a tower, then tap SELL twice to get half of its cost back.", sell},
          {"Call the next wave early for a bonus. The sooner, the bigger!", callEarly}}},
        {"tutorial_7",
         6,
         "SUPPORT STONES",
         {{"SWIFT STONE\nFaster attacks", swiftness},
          {"POWER STONE\nMore damage", power},
          {"SHARPEYE STONE\nLonger range", sharpness}},
         "Build them from SUPPORT. They help all the towers close by."},
        {"tutorial_fire",
         7,
         "LOOK OUT, FLYERS!",
         {{"Fire towers cannot hit dinosaurs that fly.", fireMisses},
          {"Build arrow and stone towers to bring them down.", othersHit}}},
        {"tutorial_6",
         8,
         "THE FINAL UPGRADES",
         {{"ARROW", finalForms<Building::arrowBlaster>},
          {"FIRE", finalForms<Building::fireBurst>},
          {"STONE", finalForms<Building::stoneSniper>}},
         "Upgrade a tower a second time to reach its mightiest forms!"},
        {"tutorial_10",
         9,
         "CORRUPT PILES",
         {{"FREEZING PILE\nSlows them down", freezing},
          {"WILD ROOT\nHolds them still", rooting},
          {"ROTTEN MEAT PILE\nLowers their armor", rotting}},
         "Build them from CORRUPT. They weaken every dinosaur in range."},
    };
}

}  // namespace art
