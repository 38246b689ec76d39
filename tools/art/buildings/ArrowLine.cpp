// Timber and green leaves; the poison branch adds purple and grows into plants.
#include <array>

#include "buildings/Design.h"
#include "buildings/Kit.h"
#include "people/Gear.h"

namespace art {
namespace {

using namespace kit;

constexpr Colour acid = gear::acidColour;

// The glowing acid that fills the cauldron, the sprout's mouth and the trap heads, kept in one
// place so that they all match.
Material brew() { return Material(acid).glowing(0.7).glossy().inked(0.5); }

// The quiver is built upright from its own origin, and `where` then places and tilts the whole of
// it, arrows included.
void addQuiver(Model& model, const Transform& where) {
    const auto joint = model.joint(where);
    model.newSolid();
    // Narrower at the foot, 3.6, than at the mouth, 4.6. The arrows start near the mouth at 12 to
    // 13 and fan outwards: the left one sits at x = -2.6 pitched 14, the middle one upright, the
    // right one at 2.6 pitched -14.
    model.cone({}, {0, 10, 0}, 3.6, 4.6, Material(0xE3B263).striped(0xB47C36, {0, 2.6, 0}, 0.3).inked(0.7), 1);
    for (int arrow = -1; arrow <= 1; ++arrow)
        model.add(gear::arrow(), at({arrow * 2.6, 13.0 - std::abs(arrow), 0}).pitched(arrow * -14).scaled(0.85));
}

// Four leaning legs, cross-braced at the front and the sides.
void addTrestle(Model& model, double height, double footSpread, double topSpread) {
    // Degrees round the upright axis, mirrored left to right and front to back. The legs stand 104
    // and 76 degrees apart in turn, so the trestle is a rectangle and not a square.
    constexpr std::array<double, 4> corners{38, 142, 218, 322};
    // A point on a leg's centre line, with share 0 at the foot and 1 at the top. Radius and height
    // move together, so braces and ropes placed by share stay on the leaning leg: from spread 23
    // to 17, share 0.8 gives radius 18.2.
    const auto leg = [&](int corner, double share) {
        return around(std::lerp(footSpread, topSpread, share), corners.at(corner), height * share);
    };
    for (int corner = 0; corner < 4; ++corner) {
        // Wraps from the fourth leg to the first, which closes the ring of braces.
        const int next = (corner + 1) % 4;
        log(model, leg(corner, 0), leg(corner, 1), 3.1);
        // These two braces swap their low and high ends, 0.18 and 0.8, and that makes the cross.
        log(model, leg(corner, 0.18), leg(next, 0.8), 1.6, darkTimber);
        log(model, leg(corner, 0.8), leg(next, 0.18), 1.6, darkTimber);
        rope(model, leg(corner, 0.22), 3.2);
        model.rock(leg(corner, 0) + Vec3{0, 1, 0}, {6, 4.4, 5.6}, corner + 2, weathered(granite));
    }
}

// Only the foot and top radii shape the trunk; the roots take their distance from the foot radius,
// so they follow a wider or narrower stump.
void addStump(Model& model, Drum trunk, Colour colour) {
    const Material bark = Material(colour)
                              .mottled(darker(colour, 0.28), {1.7, 16, 1.7}, 0.36)
                              .belly(planks, 0.93, {0, 1, 0})
                              .patterned(darker(planks, 0.18), [](const SurfacePoint& point) {
                                  // Rings repeat every 3.6 from the axis and are 0.7 wide. At 7.5
                                  // from the axis the remainder is 0.3, on a ring; at 9 it is 1.8,
                                  // between two.
                                  const bool onGrowthRing =
                                      std::fmod(std::hypot(point.position.x, point.position.z), 3.6) < 0.7;
                                  // Restricts the rings to surfaces within about 18 degrees of
                                  // level, so that they show on the sawn top and not down the
                                  // bark.
                                  return point.normal.y > 0.95 && onGrowthRing ? 1 : 0;
                              });
    model.newSolid();
    model.cone({0, trunk.foot, 0}, {0, trunk.top, 0}, trunk.footRadius, trunk.topRadius, bark, 1.2);
    // Seven roots at 52 degree steps run from 12 to 324, which leaves 48 before the first comes
    // round again: nearly even, with no root doubled.
    for (int root = 0; root < 7; ++root) {
        const double angle = 12 + root * 52, radius = trunk.footRadius;
        // Each root starts inside the trunk, 4 short of its foot radius, so that the blend has
        // something to merge with. It thins from 4 to 1.6 as it reaches the ground 9 outside.
        model
            .curve({{around(radius - 4, angle, 13), 4},
                    {around(radius + 2, angle, 3.5), 3.6},
                    {around(radius + 9, angle + 8, 0), 1.6}},
                   Material(colour))
            .blend(2.5);
    }
}

Model arrowHut(Frame /*still*/) {
    Model model;
    // The crew are separate sprites placed by the game, so the deck has to be at the height worked
    // out from their posts. The walls and the leaf skirt hang from the same value and move with
    // it.
    const double floor = crewFloor(TowerKey::arrow_hut);
    boulders(model, 19, 4.2, granite);
    palisade(model, {0, floor - 2, 19, 17}, timber);
    deck(model, floor, 16);
    skirt(model, floor - 2, 17.4, 7.5, leafGreen, 30);
    doorway(model, onWall(23.4, front, 0).rolled(-12), hollow, darkTimber);
    pennant(model, at({13, floor, -8}), 21, leafGreen);
    addQuiver(model, at({-21, 1, 9}).pitched(10));
    return model;
}

Model dualArrowHut(Frame /*still*/) {
    Model model;
    const double floor = crewFloor(TowerKey::dual_arrow_hut);
    addTrestle(model, floor - 2, 23, 17);
    {
        // Squashes the round deck and its skirt to 0.76 of their depth, so radius 21 becomes about
        // 16 from front to back. The braces end the joint, which keeps the pennants, arrows and
        // shield out of the squash.
        const auto oval = model.joint(Transform{}.stretched({1, 1, 0.76}));
        deck(model, floor, 21);
        skirt(model, floor - 2, 22.4, 9.5, leafGreen, 28);
    }
    // Stretching x by -1 mirrors the left pennant, so the two fly in opposite directions. The
    // arrows turn 45 degrees each way and cross at z = 16, just behind the shield at 18.
    for (const double side : {-1, 1}) {
        pennant(model, at({side * 18, floor, -7}).stretched({side, 1, 1}), 22, leafGreen);
        model.add(gear::arrow(), at({0, 19, 16}).pitched(side * 45));
    }
    shield(model, at({0, 19, 18}).scaled(0.95), leafGreen);
    return model;
}

void addCauldron(Model& model, const Transform& where, Frame frame) {
    const auto joint = model.joint(where);
    model.newSolid();
    model.ellipsoid({0, 5, 0}, {8, 6, 8}, weathered(basalt));
    model.torus({0, 9.6, 0}, 6, 1.5, weathered(lighter(basalt, 0.2)));
    model.ellipsoid({0, 10, 0}, {5.4, 1.4, 5.4}, brew());
    for (int bubble = 0; bubble < 3; ++bubble) {
        // The bubbles are a third of the cycle apart, so they rise in turn. Halfway through its
        // life a bubble is at height 17.5 with its largest radius, 2.3; at either end it is back
        // to 1.1.
        const double age = frame.phase(bubble / 3.0);
        model.newSolid();
        model.ball({(bubble - 1) * 3.0, 11 + age * 13, 1}, 1.1 + 1.2 * std::sin(radians(180 * age)), brew());
    }
}

Model poisonSpear(Frame frame) {
    Model model;
    const double floor = crewFloor(TowerKey::poison_spear);
    addStump(model, {0, floor, 15, 14}, 0x9C6A3C);
    skirt(model, floor - 1, 14.6, 9, gear::venomColour, 38);
    doorway(model, onWall(15.4, front - 18, 7), Material(0x2E4A1A).glowing(), darkTimber);
    // The sign of `side` sets both place and tilt, so the spears lean away from the stump on
    // either side.
    for (const double side : {-1, 1})
        model.add(gear::spear(acid, gear::venomColour), at({side * 16, floor + 6, -5}).pitched(side * -14));
    addCauldron(model, at({13, 0, 15}), frame);
    toadstool(model, at({-20, 1, 8}).pitched(12).scaled(1.3), gear::venomColour);
    toadstool(model, at({-13, 0, 17}).scaled(0.85), gear::venomColour);
    toadstool(model, at({-13, 19, 4}).pitched(45), gear::venomColour);
    return model;
}

void addTubes(Model& model, const Transform& where, bool loaded) {
    const auto joint = model.joint(where);
    const Material bamboo = Material(0xE9C852).striped(0xA8862A, {0, 11, 0}, 0.08).glowing(0.2).inked(0.8);
    for (int tube = -2; tube <= 2; ++tube) {
        // The middle tube is longest: the reaches from the centre outwards are 30, 26.8 and 23.6.
        // The outer tubes also sit further back and lean out by 13 degrees a step.
        const double reach = 30 - std::abs(tube) * 3.2;
        const auto fan = model.joint(at({tube * 3.4, 0, -std::abs(tube) * 1.2}).pitched(tube * -13));
        model.newSolid();
        model.cone({}, {0, reach, 0}, 2.6, 3.7, bamboo);
        model.torus({0, reach - 0.6, 0}, 3.4, 1.2, Material(leafGreen).inked(0.6));
        // Carves the mouth. Its radius of 2.6 is less than the tube's 3.7 at that end, so a rim is
        // left standing. Each tube begins its own solid first, which keeps the cut to that tube.
        model.ball({0, reach + 0.6, 0}, 2.6, hollow).cut();
        // Either arrowheads stick out of the tubes or a pale puff hangs 6 beyond each mouth.
        if (loaded)
            model.add(gear::arrow(), at({0, reach - 2, 0}).scaled(1.35));
        else
            model.ellipsoid({0, reach + 6, 0}, {3, 2.6, 2.6}, Material(0xFFF6E0).glowing(0.6).inked(0.4));
    }
    model.newSolid();
    model.box({0, 7, -1}, {12.6, 2.6, 5.4}, 2,
              Material(leafGreen).striped(darker(leafGreen, 0.3), {0, 1.8, 0}, 0.2).inked(0.6));
}

Model arrowBlaster(Frame frame) {
    Model model;
    // The second picture is the moment after the volley; it empties the tubes and sets the recoil
    // below.
    const bool spent = frame.index == 1;
    boulders(model, 21, 5, granite, 2);
    palisade(model, {0, 24, 21, 17}, timber);
    rope(model, {0, 9, 0}, 20);
    deck(model, 26, 17);
    skirt(model, 24, 18.4, 9, leafGreen, 36);
    for (const double side : {-1, 1}) {
        tusk(model, at({side * 16, 23, 8}).stretched({side, 1, 1}).pitched(-22), 15);
        addQuiver(model, at({side * 20, 1, 14}).pitched(side * -12).scaled(0.85));
    }
    // Recoil squashes the bundle to 0.9 of its length and widens it to 1.08. The tubes are loaded
    // in all pictures but the spent one.
    addTubes(model, at({0, 25, 1}).rolled(-8).stretched({spent ? 1.08 : 1, spent ? 0.9 : 1, 1}), !spent);
    skull(model, at({0, 35, 7}).rolled(-12).scaled(1.05));
    doorway(model, onWall(26.6, front, 0).rolled(-10).scaled(1.1), hollow, darkTimber);
    return model;
}

// `draw` is 1 with the string pulled right back, 0 with it slack and below 0 as it whips past.
void addGreatBow(Model& model, const Transform& where, double draw, bool loaded) {
    const auto joint = model.joint(where);
    const Material ivory = Material(gear::boneColour).striped(leafGreen, {13, 0, 0}, 0.2);
    // The point where the string is held. Drawn fully it is at height -1, slack at 14, and at
    // -0.45 it overshoots to 20.75.
    const Vec3 nock{0, 14 - 15 * draw, 2.5};
    for (const double side : {-1, 1}) {
        // The tips give way to the string: a full draw brings them in from 28 to 25 and down from
        // 17 to 12, and an overshoot sends them slightly past their resting place.
        const Vec3 tip{side * (28 - 3 * draw), 17 - 5 * draw, 1};
        model.newSolid();
        model.curve({{{0, 25, 0}, 3.6},
                     {{side * 12, 24.5 - draw, 0}, 3.3},
                     {tip - Vec3{side * 4, -2, 0}, 2.2},
                     {tip, 1.6},
                     {tip + Vec3{side * 3.5, 3, 0}, 0.5}},
                    ivory);
        // Half of the string. Both halves end at the nock, so it bends there by itself as the draw
        // changes.
        model.limb(tip, nock, 0.6, 0.6, Material(0xFFFBE8).inked(0.4));
    }
    model.newSolid();
    model.box({0, 13, -2}, {3.6, 17, 2.6}, 1, gear::wood(darkTimber));
    rope(model, {0, 25, -0.5}, 4.4, {1, 0, 0});
    // Placed from the nock, so the arrow travels with the string.
    if (loaded) model.add(gear::arrow(gold), at(nock + Vec3{0, 19, 3}).scaled(1.9));
}

Model powerArrow(Frame frame) {
    Model model;
    for (int course = 0; course < 5; ++course) {
        // Each course is 5 higher and 1.1 narrower than the last, and its logs run 6.5 past the
        // spread so that the ends stick out where they cross.
        const double height = 3.4 + course * 5, spread = 16 - course * 1.1, reach = spread + 6.5;
        // Turns courses by 18 and 108 degrees in turn, which lays each pair of logs across the
        // pair below.
        const auto crossed = model.joint(Transform{}.yawed(course % 2 * 90 + 18));
        for (const double side : {-1, 1})
            log(model, {-reach, height, side * spread}, {reach, height, side * spread}, 3.7,
                course % 2 == 0 ? timber : darkTimber);
    }
    model.newSolid();
    // A dark core, so that the gaps between the logs look deep and do not show through to the far
    // side.
    model.cone({}, {0, 25, 0}, 16, 12, hollow);
    deck(model, 29, 14);
    skirt(model, 27.5, 15.4, 8, leafGreen, 42);
    skull(model, at({3, 13, 20}).scaled(1.1));
    const bool loaded = frame.index == 0 || frame.index == 5;
    // One draw for each of the six pictures: released, the string whips past its rest, swings back
    // and forth ever less, and is then pulled again. The arrow is there only at full draw and in
    // the last picture, at 0.6.
    addGreatBow(model, at({0, 31, 4}).rolled(-14), frame.key({1, -0.45, 0.3, -0.15, 0.1, 0.6}), loaded);
    return model;
}

void addPlanter(Model& model) {
    palisade(model, {0, 10, 19, 20.5}, darkTimber);
    rope(model, {0, 5, 0}, 19.8);
    model.newSolid();
    // Soil, 1 below the palisade's top at 10, so that the rim stands above it.
    model.cone({}, {0, 9, 0}, 16, 16, 0x4A2E22);
    rosette(model, 13, 29, leafGreen, 10);
}

Model acidSpray(Frame frame) {
    Model model;
    addPlanter(model);
    const double swell = frame.key({1, 0.86, 1.14, 0.96});
    const bool spraying = frame.index == 1;
    // Widening goes with shortening: at 0.86 the bulb is about 1.16 times as tall, at 1.14 about
    // 0.88. The joint is made after the planter, which therefore keeps still while the bulb,
    // nozzles and leaves all move.
    const auto bulb = model.joint(at({0, 12, 0}).stretched({swell, 1 / swell, swell}));
    const Material rind =
        Material(0x9F45D8).faded(0xE06BD8, {0, 12, 0}, {0, 40, 0}).spotted(acid, 5.6, 0.33).glossy(0.6);
    model.newSolid();
    model.ellipsoid({0, 17, 0}, {17.5, 16, 17.5}, rind);
    model.limb({0, 26, 0}, {0, 38, 0}, 9, 5.5, rind).blend(5);
    model.ellipsoid({0, 43, 0}, {8, 3.6, 8}, brew()).cut();
    // Made once facing +z and then repeated round the bulb. The jet has to be added before
    // `ringOf` takes the nozzle, or no copy would have it.
    Model nozzle;
    nozzle.cone({0, -1, -3}, {0, 2, 6.5}, 2.2, 4, Material(0x63C93C).inked(0.7), 1);
    nozzle.ball({0, 2.3, 7.4}, 2.9, Material(0x24501A).glowing()).cut();
    if (spraying) nozzle.limb({0, 2.2, 7}, {0, 3.6, 12}, 1.4, 2.6, brew());
    ringOf(model, nozzle, 8, 16, 21);
    skirt(model, 40, 5.5, 9, 0xFF8BD0, 92);
    model.newSolid();
    model.ball({0, 42, 0}, spraying ? 5.4 : 4.2, brew());
    return model;
}

// Half of a snapping head, with its hinge on the origin and its teeth downwards.
void addTrapJaw(Model& model, const Transform& where, double size) {
    const auto joint = model.joint(where.scaled(size));
    model.newSolid();
    model.ellipsoid({0, 0, 9}, {13, 10, 13}, Material(0x8EDB34).striped(0x7A36B8, {6.5, 0, 0}, 0.3).glossy(0.5));
    // Takes away all of the ellipsoid below the hinge's height and leaves a flat red palate there.
    model.box({0, -6, 9}, {15, 6, 15}, 0, Material(0xD8384F).glowing(0.5)).cut();
    model.torus({0, 0.4, 9}, 12.2, 1.8, Material(0xE85BC8).inked(0.6));
    // Seven teeth, 27 degrees apart, span 81 degrees to each side of the front. The back by the
    // hinge stays bare.
    for (int tooth = -3; tooth <= 3; ++tooth) {
        const Vec3 root = Vec3{0, 0, 9} + around(11, front + tooth * 27);
        model.limb(root, root - Vec3{0, 5, 0}, 1.8, 0.3, Material(0xFFFFFF).glowing(0.5).inked(0.5));
    }
}

void addTrapHead(Model& model, const Transform& where, double gape) {
    const auto joint = model.joint(where);
    // Both jaws hinge on the origin, so a roll is enough to open them. The lower one is the same
    // jaw turned over by the negative y stretch, flatter and smaller, and it opens less: a gape of
    // 48 gives 48 up and about 19 down.
    addTrapJaw(model, Transform{}.rolled(-gape), 1);
    addTrapJaw(model, Transform{}.rolled(gape * 0.4).stretched({1, -0.75, 1}), 0.9);
    model.newSolid();
    model.ball({0, 1, 8}, 4.6, brew());
}

Model toxicSpurt(Frame frame) {
    Model model;
    addPlanter(model);
    // It shoots so fast that the first frame is nearly all that is seen of an attack, so that one gapes too.
    const double lunge = frame.key({0, 2.5, -1.5, -0.5}), gape = frame.key({36, 48, 14, 24});
    const Material stalk = Material(0x4DB53A).striped(0x35922F, {0, 4, 0}, 0.25);
    model.newSolid();
    // The last knot and the neck below share the height 42 + lunge, so the head stays on its stalk
    // as it strikes.
    model.curve({{{0, 10, 0}, 6.5}, {{5, 21, -3}, 4.6}, {{2, 33, -9}, 4}, {{0, 42 + lunge, -12}, 5}}, stalk);
    const Transform neck = at({1, 42 + lunge, -7}).yawed(-16).rolled(-8);
    addTrapHead(model, neck, gape);
    Model ruff;
    rosette(ruff, 0, 25, gear::venomColour, 12);
    // Uses the head's own transform, so the collar of leaves follows it.
    model.add(ruff, neck.moved({0, 2, 1}).rolled(72));
    // The small heads work against the big one: they sink as it lunges, and their gape of 60 less
    // its own is 12 when it is widest at 48.
    for (const double side : {-1, 1}) {
        model.newSolid();
        model.curve({{{side * 4, 12, 3}, 2.4}, {{side * 15, 16, 3}, 1.9}, {{side * 19, 25 - lunge, 3}, 1.9}}, stalk);
        addTrapHead(model, at({side * 19, 26 - lunge, 2}).yawed(side * 45).rolled(-15).scaled(0.42), 60 - gape);
    }
    return model;
}

}  // namespace

// The pictures that read `frame.key` list one value for each number here, such as six for the
// power arrow, so a change to one list needs the same change in the other.
std::vector<Design> arrowLine() {
    return {
        {TowerKey::arrow_hut, {{arrowHut, "tower_arrow hut 100_100"}}, {gear::arrow()}},
        {TowerKey::dual_arrow_hut, {{dualArrowHut, "tower_dual arrow hut 100_100"}}, {gear::arrow()}},
        {TowerKey::poison_spear,
         {{poisonSpear, "poisonous_thrower_tower_", {1, 4, 7, 10, 13}}},
         {gear::spear(acid, gear::venomColour)}},
        {TowerKey::arrow_blaster, {{arrowBlaster, "arrow_blaster_tower_", {1, 3, 8}}}},
        {TowerKey::power_arrow, {{powerArrow, "power_arrow_tower_", {0, 1, 2, 3, 4, 5}}}},
        {TowerKey::acid_spray, {{acidSpray, "acid_sprout_idle_", {0, 5, 7, 10}}}},
        {TowerKey::toxic_spurt, {{toxicSpurt, "toxic_sprout_tower_", {1, 5, 7, 10}}}},
    };
}

}  // namespace art
