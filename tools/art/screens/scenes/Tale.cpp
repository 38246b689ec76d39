/*
 * Composes the story's pictures from back to front: a valley, then a trail or a hill, then figures
 * through paintFigures, and last whatever lies over them, such as leaves, dust or arrows. The
 * helpers pose people and beasts or paint details for particular scenes. Positions are canvas
 * coordinates with y growing downwards, and a figure's y also serves as its depth. Order therefore
 * matters between calls, while within one list paintFigures sorts by y.
 */
#include "screens/scenes/Tale.h"

#include "screens/landscape/Foliage.h"
#include "screens/landscape/Vistas.h"
#include "screens/scenes/Cast.h"
#include "screens/scenes/CoverRex.h"
#include "widgets/Signs.h"

namespace art {
namespace {

using namespace scenery;

constexpr Tones nearLeaves{0x3C9C48, 0x124C38};

void paintCornerLeaves(Canvas& canvas, Tones green) {
    paintThicket(canvas, {-14, 545}, -1.0, 125, green);
    paintThicket(canvas, {784, 548}, -2.15, 125, green);
}

// A pink wisp of berry smell, with berries riding on it.
void paintScent(Canvas& canvas, const std::vector<Vec2>& course) {
    constexpr Colour pink = 0xFF8CC0;
    const Path wisp = Path::taper(course, {3, 18, 30, 22, 3});
    canvas.soft(wisp, pink, 9);
    canvas.fill(wisp, lighter(pink, 0.3).alpha(0.7));
    canvas.fill(Path::taper(course, {0, 5, 2, 8, 0}), Colour(0xFFFFFF).alpha(0.8));
    paintMotes(canvas, wisp.bounds(), 26, 2, pink);
    // Places a berry on every second point and leaves out both ends, where the wisp is thin. A
    // course of nine points gets them at 2, 4 and 6, sized 24, 30 and 36 and tilted to alternate
    // sides. Writing i + 1 on the left avoids an unsigned wrap on an empty course.
    for (std::size_t i = 2; i + 1 < course.size(); i += 2) {
        drawSign(canvas, Sign::berry, course[i], 18 + 3 * static_cast<double>(i), i % 4 == 0 ? 0.3 : -0.3);
    }
}

// An arrow at the end of a streak that has come from `start` by way of `peak`.
void paintArrowInFlight(Canvas& canvas, Vec2 start, Vec2 peak, Vec2 end) {
    // A copy, because the path it comes from is a temporary.
    const std::vector<Vec2> points = Path::curve({start, peak, end}).contours().front().points;
    // The direction over the last two stretches of the flattened curve, so the arrow follows the
    // bend at its end and not the line from start to end. The curve must yield at least three
    // points.
    const Vec2 heading = end - points[points.size() - 3];
    canvas.fill(Path::taper({start, peak, end}, {0, 3, 8}), Colour(0xFFFFFF).alpha(0.7));
    Model arrow;
    // Canvas y grows downwards and model y upwards, hence the minus. The pitch of 0 below keeps
    // that angle unchanged on the canvas.
    arrow.add(gear::arrow(), Transform{}.aimed({heading.x, -heading.y, 0}));
    canvas.draw(render(arrow, {.pitch = 0, .scale = 3.2}), {end});
}

Model sniffing(SpeciesKey species, double headLift) {
    return dinosaur(species, {.jaw = 0.35, .headLift = headLift, .rear = 6});
}

Model fleeing(const Look& look, double phase) {
    // The legs keep the running pose for this phase; both arms are then overridden with the same
    // raised reach, mirrored in z.
    Stance stance = stances::running(phase);
    stance.right.position = {3, 21, 10};
    stance.left.position = {3, 21, -10};
    stance.lean = 6;
    stance.rise = 2;
    return person(look, stance);
}

Model shouldering(const Look& look, const Model& load) {
    return person(
        look, {.mood = Mood::joyful, .right = {{2, 17, 12}, load}, .rightFoot = {2, 0, 3}, .leftFoot = {-2, 0, -3}});
}

}  // namespace

void paintHarvestScene(Canvas& canvas) {
    paintValley(canvas, Hour::day, {{470, 205}, 130, 115});
    paintTrail(canvas, {{400, 332}, {440, 352}, {370, 395}, {400, 560}}, 560);
    // The yaws lie on either side of −90: people left of the hoard have −76, those right of it
    // −106 and −110, so the two groups turn opposite ways, towards the middle.
    paintFigures(canvas, dayAmbience,
                 {{leafyTree(3), {15, 390}, 3.8},
                  {hut(), {215, 368}, 2.3},
                  {totem(), {335, 350}, 1.7},
                  {hut(0xD89A48), {565, 356}, 1.7},
                  {palm(2), {745, 385}, 3.2},
                  {berryHoard(1), {392, 428}, 3.4},
                  {berryBush(1), {35, 450}, 3.4},
                  {berryBush(2), {745, 455}, 3.4},
                  {person(looks::elder, stances::waving()), {515, 440}, 4.2, -106},
                  {person(looks::child, stances::cheering()), {275, 455}, 4, -76},
                  {shouldering(looks::strongman, berryBasket(2)), {165, 488}, 5.8, -76},
                  {person(looks::huntress, stances::cheering()), {645, 494}, 5.6, -110}});
    paintCornerLeaves(canvas, nearLeaves);
}

void paintScentScene(Canvas& canvas) {
    paintValley(canvas, Hour::night, {{335, 235}, 95, 85});
    // The camp needs a call of its own, because the glow, the hill and the scent must go over it
    // and under the beasts, and paintFigures sorts just within one list.
    paintFigures(canvas, nightAmbience,
                 {{hut(), {62, 362}, 0.8},
                  {hut(), {170, 354}, 0.6},
                  {berryHoard(1), {122, 366}, 0.7},
                  {totem(), {205, 356}, 0.6}});
    canvas.glow({122, 355}, 110, Colour(0xFF8A3C).alpha(0.6));
    Hill({520, 470, 436, 418, 408, 400}).paint(canvas, {0x4C8478, 0x142C40});
    paintGrass(canvas, {120, 450, 768, 520}, 40, {0x5C9C88, 0x142C3C});
    paintScent(
        canvas,
        {{122, 345}, {100, 290}, {175, 255}, {245, 262}, {275, 210}, {255, 155}, {330, 122}, {420, 160}, {505, 158}});
    paintFigures(canvas, nightAmbience,
                 {{sniffing(SpeciesKey::motherrex, 12), {690, 450}, 3.7, beastLeft - 8},
                  {sniffing(SpeciesKey::triceratops, 16), {480, 452}, 3.2, beastLeft - 8},
                  {sniffing(SpeciesKey::babyraptor, 24), {245, 470}, 3.6, beastLeft - 8}});
    canvas.glow({510, 165}, 200, Colour(0xFF6CB0).alpha(0.3));
    paintCornerLeaves(canvas, {0x245060, 0x101830});
}

void paintStampedeScene(Canvas& canvas) {
    constexpr Tones dust{0xFFDCA8, 0xD8906C};
    paintValley(canvas, Hour::dusk, {{380, 125}, 240, 195});
    // Reddens what is painted so far, the valley, and leaves the trail, dust and figures after it
    // in their own colours.
    canvas.layer(Blend::overlay, 0.45, [&] { canvas.cover(0xE0401C); });
    paintTrail(canvas, {{900, 350}, {600, 395}, {330, 440}, {-220, 490}}, 620);
    paintCloud(canvas, {620, 382}, 520, dust, 3);
    // The bust has no feet, so it counts as airborne: that spares it a ground shadow and the full
    // haze its y of 200 would bring. It is still sorted by that y, so the brachiosaurus at 380 is
    // drawn over it.
    paintFigures(canvas, duskAmbience,
                 {flying(SpeciesKey::giantpterodactyl, {215, 215}, 2),
                  flying(SpeciesKey::littlepterodactyl, {85, 150}, 1.3),
                  {striding(SpeciesKey::brachiosaurus), {440, 380}, 2.2, beastLeft},
                  {.model = roaringRexBust(), .foot = {690, 200}, .scale = 7.4, .yaw = beastLeft, .airborne = true},
                  {roaring(SpeciesKey::triceratops), {610, 490}, 3.8, beastLeft},
                  {roaring(SpeciesKey::raptor), {395, 455}, 3, beastLeft},
                  {fleeing(looks::child, 0.5), {222, 440}, 3.8, -122},
                  {fleeing(looks::hunter, 0), {100, 488}, 5.6, -122}});
    paintCloud(canvas, {765, 520}, 380, dust, 5);
    // Each berry's x doubles as its turn, so that they do not lie alike.
    for (const Vec2 spilt : {Vec2{178, 318}, Vec2{212, 282}, Vec2{262, 290}})
        drawSign(canvas, Sign::berry, spilt, 26, spilt.x);
}

void paintDefenceScene(Canvas& canvas) {
    paintValley(canvas, Hour::dawn, {{590, 180}, 170, 140});
    paintTrail(canvas, {{760, 345}, {640, 368}, {660, 415}, {520, 560}}, 420);
    // The two beasts up the trail get their distance from y alone: at 352 the haze is about 0.22,
    // at 368 about 0.12. Those from 400 down have none.
    paintFigures(canvas, dawnAmbience,
                 {{striding(SpeciesKey::brachiosaurus), {735, 352}, 1.2, beastLeft},
                  {striding(SpeciesKey::triceratops), {615, 368}, 1.2, beastLeft},
                  {dinosaur(SpeciesKey::iguanadon, {.jaw = 0.7, .rear = 16}), {700, 480}, 2.8, beastLeft},
                  {buildingModel(Building::stoneJavelin), {425, 362}, 1.9},
                  {buildingModel(Building::torchTosser), {278, 372}, 2.4},
                  {buildingModel(Building::dualArrowHut), {95, 392}, 3.3},
                  {berryHoard(1), {50, 486}, 2.6},
                  {person(looks::strongman, stances::guarding(gear::club())), {200, 500}, 4.6, -72},
                  {person(looks::huntress, stances::cheering(gear::spear())), {372, 462}, 3.8, -72},
                  {person(looks::elder, stances::pointing(gear::torch())), {530, 486}, 4.6, personRight}});
    paintArrowInFlight(canvas, {225, 150}, {400, 112}, {520, 170});
    paintArrowInFlight(canvas, {345, 215}, {480, 190}, {590, 275});
}

}  // namespace art
