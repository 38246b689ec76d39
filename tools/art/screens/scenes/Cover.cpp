/*
 * Paints the cover in four pieces: a populated valley, and close-ups of a rex, a claw and a hero.
 * A close-up is a model rendered for the part of the canvas that can be seen, outlined and drawn
 * in place. Grading comes last in these pieces, because it tints what is already there. Within a
 * piece, the order of calls decides what overlaps.
 */
#include "screens/scenes/Cover.h"

#include "paint/Filters.h"
#include "screens/Screen.h"
#include "screens/landscape/Foliage.h"
#include "screens/landscape/Vistas.h"
#include "screens/scenes/Cast.h"
#include "screens/scenes/CoverRex.h"

namespace art {
namespace {

using namespace scenery;

constexpr Tones nearLeaves{0x3C9C48, 0x0E4034};

// Draws a model near the eye, with a heavy line and the low sun's glow round it.
void paintCloseUp(Canvas& canvas, const Model& model, View view, Vec2 place) {
    // The window is measured from the model's own origin, which lands on `place`. On a canvas from
    // x = 0 to 768, a model placed at 676 is rendered from -676 to 92.
    const Box seen = canvas.area().moved(-place);
    view.window = View::Window{seen.at(0, 0), seen.at(1, 1)};
    view.density = canvas.density();
    canvas.draw(outlined(render(model, view), 0.9), {place});
}

// Lets what has been painted sink from the sunlight at one point into shade at the other.
void gradeIntoShade(Canvas& canvas, Vec2 lit, Vec2 shaded) {
    constexpr Colour sunlight = 0xFFE27A, shade = 0x38103C;
    // Blending atop keeps the tint to pixels already painted, so bare canvas round a figure stays
    // clear.
    canvas.layer(Blend::atop, 1, [&] {
        // Both clear stops keep their own hue, so gold and purple do not mix. Between 0.35 and
        // 0.45 the picture is unchanged.
        canvas.cover(Paint::linear(
            lit, shaded,
            {{0, sunlight.alpha(0.2)}, {0.35, sunlight.alpha(0)}, {0.45, shade.alpha(0)}, {1, shade.alpha(0.45)}}));
    });
}

// A mossy rock whose flat top is at y = 0.
Model ledge() {
    const Material rock = Material(0xC4B4A8).mottled(0xA89894, {4, 1.5, 3}).mottled(0x8CC444, {5, 4, 3}, 0.3);
    Model model;
    model.rock({0, -6, 0}, {25, 17, 17}, 3, rock);
    // The box spans y = 0 to 20 and is wider than the rock, so it cuts away the whole top. It has
    // to follow the rock it cuts.
    model.box({0, 10, 0}, {40, 10, 40}, 0.1, rock).cut().blend(1);
    return model;
}

}  // namespace

void paintCoverLandscape(Canvas& canvas) {
    paintValley(canvas, Hour::dawn, {{385, 215}, 150, 108});
    paintTrail(canvas, {{470, 332}, {400, 354}, {440, 395}, {380, 570}}, 470);
    // The trail is already down, and the three walking beasts are placed along its bends.
    paintFigures(canvas, dawnAmbience,
                 {flying(SpeciesKey::giantpterodactyl, {262, 232}, 0.85),
                  {striding(SpeciesKey::brachiosaurus), {452, 345}, 0.9, beastLeft},
                  {striding(SpeciesKey::stegosaurus), {392, 362}, 0.85, beastLeft},
                  {roaring(SpeciesKey::triceratops), {442, 416}, 1.35, beastLeft},
                  {buildingModel(Building::torchTosser), {250, 345}, 0.9},
                  {buildingModel(Building::arrowHut), {326, 412}, 1.6},
                  {hut(), {18, 356}, 0.9}});
    paintVignette(canvas, Colour(0x48308C).alpha(0.5));
    paintThicket(canvas, {600, 545}, -1.8, 120, nearLeaves);
}

void paintCoverRex(Canvas& canvas) {
    paintCloseUp(canvas, roaringRexBust(), {.yaw = 214, .pitch = 3, .scale = 8.5}, {676, 272});
    gradeIntoShade(canvas, {580, 160}, {790, 480});
}

void paintCoverClaw(Canvas& canvas) {
    paintCloseUp(canvas, ledge(), {.yaw = 70, .pitch = 16, .scale = 5.4}, {700, 482});
    // The shadow goes between the ledge and the claw, so that the claw seems to rest on the rock.
    canvas.soft(Path::ellipse({700, 486}, 70, 13), inkColour.alpha(0.45), 4);
    paintCloseUp(canvas, rexClaw(), {.yaw = 232, .pitch = 26, .scale = 5.2}, {726, 446});
    gradeIntoShade(canvas, {640, 400}, {780, 560});
}

void paintCoverHero(Canvas& canvas) {
    Model longSpear;
    longSpear.add(gear::spear(), at({0, 7, 0}));
    const Stance braced{.mood = Mood::determined,
                        .right = {{1.5, 10, 7.2}, longSpear, {1, 0.3, -0.85}},
                        .left = {{7.5, 11.8, 1}},
                        .rightFoot = {-2.5, 0, 4.4},
                        .leftFoot = {3, 0, -4},
                        .headLift = 12};
    paintCloseUp(canvas, ledge(), {.pitch = 16, .scale = 6}, {105, 478});
    paintCloseUp(canvas, berryBasket(1), {.pitch = 14, .scale = 3.6}, {18, 464});
    canvas.soft(Path::ellipse({112, 478}, 66, 11), inkColour.alpha(0.4), 3);
    paintCloseUp(canvas, person(looks::hunter, braced), {.yaw = -58, .pitch = 6, .scale = 7.8}, {108, 474});
    paintThicket(canvas, {-10, 545}, -1.05, 120, nearLeaves);
    // The far point lies well below the hero, whose feet are about 0.63 of the way there and get
    // shade at roughly 0.15.
    gradeIntoShade(canvas, {60, 220}, {150, 620});
}

}  // namespace art
