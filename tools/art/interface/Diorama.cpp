/*
 * Paints the parts of a tutorial scene straight onto a canvas that the caller owns. Nothing is
 * remembered between calls, so their order alone decides what covers what, and the ground has to
 * come first because it fills the whole area. The models are rendered afresh, the shots and
 * markers come from the same catalogue functions as the atlas, and whatever floats over the field
 * goes through `control` for its shadow.
 */
#include "interface/Diorama.h"

#include <cmath>

#include "dinos/DinoEffects.h"
#include "effects/Effects.h"
#include "maps/MapPicture.h"
#include "maps/SlotPicture.h"
#include "paint/Filters.h"
#include "paint/Lettering.h"
#include "widgets/Buttons.h"

namespace art {
namespace {

// Every lesson is staged on the meadow, whose green stands out best from the hide of the page.
constexpr int world = 1;
constexpr Colour white = 0xFFFFFF;
constexpr Colour skinColour = 0xFBBE8A;

// The tip of the forefinger is at (0, 0), and the arm comes from below.
void paintHand(Canvas& canvas) {
    // Points given twice make sharp corners in the smooth outline. Three of them are the gaps
    // between the fingers, where the creases below begin, so both lists must change together.
    const Path hand =
        Path::blob({{0, -1},    {3.6, 2},     {4, 12},      {4, 12},      {7, 10.5},    {10, 13.5},   {10, 13.5},
                    {13, 12.6}, {15.4, 15.6}, {15.4, 15.6}, {18.6, 15.6}, {20, 22},     {17, 33},     {15, 38},
                    {1, 38},    {-3, 31},     {-10.5, 21},  {-8.5, 17.6}, {-3.8, 21.5}, {-3.8, 21.5}, {-3.6, 2}});
    canvas.shaded(hand, skinColour, 2.4, 1.3);
    for (const Vec2 crease : {Vec2{4, 12}, Vec2{10, 13.5}, Vec2{15.4, 15.6}}) {
        canvas.fill(Path::taper({crease, crease + Vec2{-0.3, 7}}, {1.4, 0}), darker(skinColour, 0.7));
    }
    canvas.shaded(Path::rect({-2.5, 35, 19, 43}, 3.5).wobbled(0.9, 3), 0xFFAA2B, 2, 1.3);
    for (const Vec2 spot : {Vec2{2, 39.5}, Vec2{8, 38}, Vec2{14, 39.8}}) canvas.fill(Path::circle(spot, 1.5), 0x8A4514);
}

}  // namespace

// A road 100 below the bottom edge is out of sight, which leaves plain grass.
void Diorama::field() { road(area.bottom + 100); }

void Diorama::road(double y) {
    canvas.draw(maps::groundPatch(world, area.grown(2), {{area.left - 60, y}, {area.right + 60, y}}));
}

void Diorama::slot(Vec2 at, double scale) {
    // The offset brings the middle of the slot's ground, not of its picture, to `at`. It grows
    // with the scale because the picture does.
    canvas.draw(maps::slotPicture(world), {at - Vec2{0, maps::slotGroundOffset * scale}, scale});
}

void Diorama::building(Building kind, Vec2 at, double scale) {
    slot(at, scale);
    // The scale goes into the rendering, so the picture is placed as it is; a scale here as well
    // would count twice.
    canvas.draw(buildingPicture(kind, scale), {at});
}

void Diorama::dinosaur(SpeciesKey species, Vec2 at, Expression expression, bool turnedBack) {
    const bool startled = expression == Expression::startled;
    const DinoPose pose{.phase = 0.15, .pace = 1, .jaw = startled ? 0.7 : 0, .expression = expression};
    prop(art::dinosaur(species, pose), at, 1, turnedBack ? facingLeft : facingRight);
}

void Diorama::flyer(SpeciesKey species, Vec2 at, double height) {
    // `at` is the body in the air, and the shadow on the ground is what shows the height: a flyer
    // at y = 8 with a height of 28 has its shadow at 36.
    canvas.soft(Path::ellipse(at + Vec2{0, height}, 18, 6), inkColour.alpha(0.3), 1.5);
    canvas.draw(render(art::dinosaur(species, {.phase = 0.2, .pace = 1}), {.yaw = facingLeft + 28}), {at});
}

void Diorama::prop(const Model& model, Vec2 at, double scale, double yaw) {
    canvas.draw(render(model, {.yaw = yaw, .scale = scale, .grounded = true, .groundShadow = 0.25}), {at});
}

void Diorama::effect(const std::string& name, const Placement& placement) {
    Catalogue effects;
    for (const auto add : {addShots, addMarkers, addBlasts, addDinosaurEffects}) add(effects);
    // The name serves as a pattern, and the anchors make it match a whole name instead of a part
    // of one.
    canvas.draw(effects.draw("^" + name + "$").at(0).picture, placement);
}

void Diorama::control(const Picture& picture, Vec2 at, double scale) {
    canvas.draw(shadowed(picture, 2, {1, 2.5}), {at, scale});
}

void Diorama::tap(Vec2 at, int times) {
    canvas.stroke(Path::circle(at, 6.5), white, 2.2);
    canvas.stroke(Path::circle(at, 11.5), white.alpha(0.65), 1.5);
    // The hand's (0, 0) is its fingertip, so the finished picture lands with the tip on `at`. A
    // canvas of its own lets the hand and cuff cast one shadow.
    Canvas hand(Box{-20, -10, 50, 50});
    hand.placed({.scale = 0.9, .turn = -0.55}, [&] { paintHand(hand); });
    control(hand.picture(), at);
    if (times > 1) letter(canvas, "x" + std::to_string(times), at + Vec2{-14, 27}, displayStyle(22));
}

void Diorama::arrow(Vec2 from, Vec2 to, double bow) {
    // The middle is pushed sideways by `bow` times the length. From (30, -32) to (64, -24) with
    // -0.18, it goes from (47, -28) to about (48.4, -34.1), so the arrow arches upward.
    const Vec2 run = to - from, middle = mix(from, to, 0.5) + Vec2{-run.y, run.x} * bow;
    // A bowed shaft meets its end at a slant, and the head turns with it: a bow of -0.18 adds 0.54
    // radians clockwise.
    const double heading = std::atan2(run.y, run.x) - 3 * bow;
    const Path head = Path::roundedPolygon({{-11, -8}, {1, 0}, {-11, 8}}, 1.5).rotated(heading).moved(to);
    canvas.shaded(Path::taper({from, middle, to - polar(9, heading)}, {3, 6, 7}) + head, goldColour, 1.6);
}

void Diorama::reach(Vec2 centre, double radius, Colour colour) {
    // Flattened to 0.62 of its width, as a circle on the ground looks from the game's slanted
    // view.
    const Path circle = Path::ellipse(centre, radius, radius * 0.62);
    canvas.fill(circle, lighter(colour, 0.5).alpha(0.3));
    canvas.stroke(circle, colour, 3);
    canvas.stroke(circle, white.alpha(0.9), 1.2);
}

void Diorama::verdict(Vec2 at, bool works) {
    control(symbolButton(works ? Symbol::tick : Symbol::cross, 50, works ? goColour : stopColour, Press::up), at, 0.62);
}

void Diorama::figure(std::string_view text, Vec2 at, double size, Colour colour) {
    letter(canvas, text, at, {.size = size, .colour = colour, .outline = 1.4, .tracking = 0.6});
}

}  // namespace art
