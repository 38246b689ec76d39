/*
 * Paints the view of each world: a background first, then one list of figures through
 * paintFigures, which sorts them by y and fades those near the horizon. The pair of colours given
 * there is the scene's tint and haze; meadow and feast use shared ones. Forest and feast add their
 * glows last, so that the light falls on the figures too.
 */
#include "screens/scenes/Worlds.h"

#include "screens/landscape/Foliage.h"
#include "screens/landscape/Vistas.h"
#include "screens/scenes/Cast.h"

// The rating board can cover any part of the lowest third of these, so the animals stand tall.
namespace art {

using namespace scenery;

void paintMeadowScene(Canvas& canvas) {
    paintValley(canvas, Hour::day, {{290, 150}, 190, 165});
    paintTrail(canvas, {{400, 332}, {330, 356}, {430, 400}, {330, 560}}, 420);
    // The result of flying is already a Figure and stands without braces; the other entries are
    // built in place from model, foot, scale and yaw.
    paintFigures(canvas, dayAmbience,
                 {{leafyTree(1), {50, 420}, 3.8},
                  {hut(), {170, 372}, 1.9},

                  {dinosaur(SpeciesKey::iguanadon, {.jaw = 0.4}), {610, 490}, 7.2, beastLeft},
                  flying(SpeciesKey::littlepterodactyl, {650, 130}, 2.4),
                  {berryHoard(1), {270, 420}, 2.4},
                  {berryBush(1), {80, 510}, 4},
                  {flowers(2), {700, 500}, 3.6}});
}

void paintDesertScene(Canvas& canvas) {
    paintDesert(canvas);
    // The haze matters most for the pyramid: at y 340 it is three quarters of the way to the
    // horizon, which gives about 0.29.
    paintFigures(
        canvas, {0xFFF4E0, 0xFFDCA0},
        {{stepPyramid(1), {290, 340}, 1.3},
         {palm(1), {70, 392}, 3.2},
         {palm(2), {150, 366}, 2.1},
         {dinosaur(SpeciesKey::triceratops, {.jaw = 0.5, .headLift = 10, .rear = 16}), {600, 480}, 6.6, beastLeft},

         {cactus(1), {300, 505}, 3},
         {skull(), {110, 495}, 3.4, beastRight}});
}

void paintMagmaScene(Canvas& canvas) {
    paintMagmaValley(canvas);
    paintFigures(canvas, {0xFFE0C8, 0xC8502C},
                 {{deadTree(1, 0x4A3038), {90, 400}, 3},
                  {crag(2, basalt), {200, 362}, 1.6},
                  {roaring(SpeciesKey::babyrex), {610, 500}, 9.4, beastLeft},
                  flying(SpeciesKey::archaeopteryx, {160, 190}, 3, beastRight),
                  {rockColumns(1), {745, 520}, 3},
                  {boulder(3, basalt), {340, 505}, 3}});
}

void paintSnowScene(Canvas& canvas) {
    paintSnowValley(canvas);
    paintFigures(canvas, {0xEEF4FF, 0xE4ECFF},
                 {{snowyPine(1), {45, 460}, 4.2},
                  {snowyPine(2), {140, 375}, 2.2},
                  {igloo(), {250, 380}, 2},
                  {snowyPine(3), {735, 410}, 3},
                  {striding(SpeciesKey::brontosaurus), {560, 485}, 5.6, beastLeft},
                  {snowman(), {190, 470}, 3.2},
                  {crystals(1), {720, 510}, 3.2}});
}

void paintForestScene(Canvas& canvas) {
    paintDarkForest(canvas);
    paintFigures(canvas, {0xD4DCFF, 0x4C94A8},
                 {{giantMushroom(1), {95, 450}, 3.6},
                  {giantMushroom(2, 0x36B4C8), {240, 380}, 1.8},
                  {roaring(SpeciesKey::raptorking), {520, 480}, 5.6, beastLeft},
                  {mushrooms(1, 0x36B4C8), {190, 500}, 4},
                  {mushrooms(2, 0xC85AD8), {690, 505}, 4.4}});
    // These follow the two giant mushrooms by hand: each glow is 50 model units above the foot, 50
    // × 3.6 = 180 for the first and 50 × 1.8 = 90 for the second. Moving or scaling a mushroom
    // means moving its glow.
    for (const Vec2 cap : {Vec2{95, 270}, Vec2{240, 290}}) canvas.glow(cap, 190, Colour(0x7A8CFF).alpha(0.35));
}

void paintFeastScene(Canvas& canvas) {
    paintValley(canvas, Hour::dusk);
    // People left of the fire have yaws above −90 and the child on its right one below, so they
    // turn towards it.
    paintFigures(canvas, duskAmbience,
                 {{hut(), {70, 385}, 2.6},
                  {totem(), {710, 390}, 2.8},
                  {berryHoard(1), {384, 385}, 1.7},
                  {person(looks::hunter, stances::cheering(gear::meat())), {130, 490}, 6.8, -70},
                  {person(looks::huntress, stances::cheering()), {280, 450}, 6, -76},
                  {person(looks::child, stances::waving()), {490, 465}, 5.4, -104},
                  {dinosaur(SpeciesKey::babyiguanadon, {.jaw = 0.5, .headLift = 12}), {660, 495}, 5.6, beastLeft},
                  {campfire(1), {384, 484}, 4}});
    // Shares the campfire's x and lies 34 above its foot, so the two must move together.
    canvas.glow({384, 450}, 260, Colour(0xFF8020).alpha(0.3));
}

}  // namespace art
