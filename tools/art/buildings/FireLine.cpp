// Baked clay, black rock, red hides and embers.
#include "buildings/Design.h"
#include "buildings/Kit.h"
#include "motifs/Flame.h"
#include "people/Gear.h"

namespace art {
namespace {

using namespace kit;

// A painted band that zigzags round a wall.
Material zigzagged(const Material& wall, Colour colour, double height) {
    // The angle round the wall is measured in steps of 30 degrees, so twelve whole teeth fit and
    // the pattern meets itself at the back. The distance to the nearest whole step runs from 0 to
    // 0.5, which moves the middle of the band by 3 in all: for a height of 9 it swings between 7.5
    // and 10.5. Points less than 1.2 above or below that line take the colour.
    return wall.patterned(colour, [height](const SurfacePoint& point) {
        const double teeth = std::atan2(point.position.z, point.position.x) / radians(30);
        const double line = height + 6 * std::abs(teeth - std::round(teeth)) - 1.5;
        return std::abs(point.position.y - line) < 1.2 ? 1 : 0;
    });
}

// Works in the frame of `where`, so a caller's roll or scale carries the door and its fire
// together. The flame stands 1.6 in front of the door, clear of the door frame. Still buildings
// leave `flicker` at 0, while an animated one passes the phase of its frame.
void addHearth(Model& model, const Transform& where, double flicker = 0) {
    doorway(model, where, Material(0x7A1C10).glowing(), lighter(basalt, 0.15));
    model.add(flameModel(8.5, flicker), where.moved({0, 0.5, 1.6}));
}

// Heights hang on `crewFloor`, so the building follows if the crew's floor moves. The wall stops 2
// below the floor, inside a slab that reaches from 3.5 below it up to it, and the join stays
// hidden. The hearth is rolled back by 8 degrees because the wall narrows as it rises.
Model fireHut(Frame /*still*/) {
    Model model;
    const double floor = crewFloor(TowerKey::fire_hut);
    boulders(model, 19, 4.2, basalt, 3);
    model.newSolid();
    model.cone({}, {0, floor - 2, 0}, 19.5, 15, zigzagged(weathered(0xEDA060), 0xB8321F, 9), 2);
    slab(model, floor, 16.5, 3.5, basalt);
    skirt(model, floor - 3, 16.4, 6.5, emberRed, 28);
    addHearth(model, onWall(20, front, 2).rolled(-8));
    log(model, {20, 0, 3}, {20, 21, 3}, 1.8, darkTimber);
    brazier(model, at({20, 20, 3}), 0.2);
    // Two logs lie on the ground about 5 apart and the third rests in the groove between them. Its
    // axis is about 4.5 from each of theirs, close to twice the radius of 2.3, so they touch
    // without sinking far into each other. Change the radius and these places have to change with
    // it.
    for (const Vec3 end : {Vec3{-24, 2.2, 14}, Vec3{-20, 2.2, 17}, Vec3{-22, 6, 15.5}})
        log(model, end + Vec3{5, 0, -9}, end, 2.3);
    return model;
}

// The masonry ends 3 below the floor and the planks begin 2.5 below it. The skirt hangs from 2
// below the floor and is 9 long, so it covers that join.
Model torchTosser(Frame /*still*/) {
    Model model;
    const double floor = crewFloor(TowerKey::torch_tosser);
    boulders(model, 20, 4.6, basalt, 4);
    masonry(model, {0, floor - 3, 19.5, 15}, 5, clay);
    deck(model, floor, 17);
    skirt(model, floor - 2, 18.4, 9, emberRed, 25);
    addHearth(model, onWall(20, front, 2).rolled(-6).scaled(1.15));
    // The signs mirror the places and the tilts, and they also give the four torches four
    // different arguments: -0.2, 0.2, -0.4 and 0.4.
    for (const double side : {-1, 1}) {
        model.add(gear::torch(side * 0.2), at({side * 18, floor + 3, -3}).pitched(side * -12).scaled(1.25));
        model.add(gear::torch(side * 0.4), at({side * 19, 9, 11}).pitched(side * -24));
    }
    return model;
}

// Lava that has run from the rim of a cone part of the way down it.
void addLavaRun(Model& model, Drum cone, double angle, double endHeight) {
    // The knots share the height evenly between the rim and `endHeight`: from 32 down to 10 they
    // lie at 32, 24.7, 17.3 and 10. Each is sunk 0.4 into the cone so that the lava clings to it.
    // Odd knots are turned by 7 degrees, which makes the run wander, and the first and last are
    // thicker than the two between.
    std::vector<Knot> knots;
    for (int knot = 0; knot < 4; ++knot) {
        const double height = std::lerp(cone.top, endHeight, knot / 3.0);
        knots.push_back(
            {around(cone.radiusAt(height) - 0.4, angle + (knot % 2) * 7, height), knot % 3 == 0 ? 2.7 : 1.9});
    }
    // No solid is started here, so the run joins the one that is current. The caller has to begin
    // the lava's solid first.
    model.curve(knots, molten()).blend(1.5);
}

Model fireBurner(Frame /*still*/) {
    // The drawn cone and the lava runs both take their measures from this drum. If they differed,
    // the runs would float off the rock or vanish inside it.
    constexpr Drum cone{0, 32, 22, 10.5};
    Model model;
    boulders(model, 21.5, 4.8, basalt, 5);
    model.cone({}, {0, cone.top, 0}, cone.footRadius, cone.topRadius, weathered(0x8A5A52), 1.5);
    // Nine ridges, 40 degrees apart, lie mostly inside the cone and swell out of it. At height 2 a
    // ridge reaches 18 + 4.6 = 22.6 where the cone's radius is about 21.3, and at the top 11.6
    // against 10.5.
    for (int ridge = 0; ridge < 9; ++ridge)
        model
            .limb(around(18, ridge * 40 + 10, 2), around(8.8, ridge * 40 + 10, cone.top), 4.6, 2.8, weathered(0x8A5A52))
            .blend(0.8);
    // The lava gets a solid apart from the rock, and the crater, the four runs and the pool at the
    // foot all go into it, so they melt into one another.
    model.newSolid();
    model.ellipsoid({0, cone.top + 1, 0}, {9.6, 2.6, 9.6}, molten());
    addLavaRun(model, cone, -146, 10);
    addLavaRun(model, cone, -98, 21);
    addLavaRun(model, cone, -62, 3);
    // The pool lies beside the foot of the run that ends at height 3, as if the lava had gathered
    // on the ground there.
    model.ellipsoid(around(23, -66, 2), {8, 3.6, 5.5}, molten()).blend(2);
    addLavaRun(model, cone, -12, 19);
    skull(model, onWall(19.5, front - 20, 12).rolled(-20).scaled(0.95), Material(lava).glowing());
    model.add(flameModel(25, 0.1), at({0, cone.top + 1, 0}));
    for (const Vec3 ember : {Vec3{-12, 49, 0}, Vec3{12, 54, 0}}) sparkle(model, ember, 2.6, gold);
    return model;
}

// Adds to the current solid in the current frame, for either jaw: a negative length makes teeth
// that hang, a positive one teeth that stand. The front pair is at x = 2 on either side, and the
// rest follow the widening jaw back at 4.9, 5.4 and 5.9. The second pair is moved forward by 1, to
// z = 17.8, to close up to the front pair.
void addTeeth(Model& model, double height, double length) {
    for (const double side : {-1, 1})
        for (int tooth = 0; tooth < 4; ++tooth) {
            const Vec3 root{side * (tooth == 0 ? 2 : 4.4 + tooth * 0.5), height,
                            20.5 - tooth * 3.7 + (tooth == 1 ? 1 : 0)};
            model.limb(root, root + Vec3{0, length, 0}, 1.6, 0.3, Material(0xFFFFFF).glowing(0.4).inked(0.5));
        }
}

// It looks along +z, with a fire in its open jaws.
void addRexSkull(Model& model, const Transform& where) {
    // The joint has to stay in a named variable, since its frame holds for the shapes added while
    // it lives. The jaw's joint further down nests inside this one and so moves with the skull.
    const auto joint = model.joint(where);
    const Material bone = Material(gear::boneColour).glowing(0.2);
    model.newSolid();
    model.ellipsoid({0, 12, -2}, {11, 10.5, 11}, bone);
    model.box({0, 10.5, 11}, {6.8, 4.8, 12}, 4, bone).blend(4);
    // The brows are blended on before the sockets, the cheek hollows and the nostrils are cut, and
    // the cuts need the finished bone before them. `side` mirrors every part across x = 0.
    for (const double side : {-1, 1}) {
        model.limb({side * 5, 18, 7}, {side * 8, 21.5, -1}, 1.8, 2.4, bone).blend(1);
        model.limb({side * 8.2, 15, 5.4}, {side * 10, 16, 0.6}, 2.4, 3.8, hollow).cut();
        model.ellipsoid({side * 7.4, 11.6, 12}, {1.6, 1.8, 2.8}, hollow).cut();
        model.ball({side * 3.2, 14.4, 20.4}, 1.4, hollow).cut();
    }
    // The eyes sit where the sockets were carved, so they come after the cuts and in a solid of
    // their own.
    model.newSolid();
    for (const double side : {-1, 1}) model.ball({side * 7.4, 15.6, 2}, 1.9, Material(0xFFC02E).glowing().inked(0));
    // Upper teeth hang from 6.6 down to 2. They are added before the jaw's joint exists, so they
    // keep to the head when the jaw's angle is changed.
    addTeeth(model, 6.6, -4.6);
    model.ellipsoid({0, 1.5, 3}, {6.6, 6, 10},
                    Material(0xFF5A1F).faded(0xFFE04A, {0, 0, 2}, {0, 0, 13}).glowing().inked(0.4));
    // The pivot is at the back of the head, and a positive roll lowers whatever lies in front of
    // it, so this angle is how far the mouth gapes. The jaw and its teeth have to follow this line
    // to be turned with it.
    const auto jaw = model.joint(at({0, 1, -3}).rolled(20));
    model.newSolid();
    model.box({0, -1.5, 11}, {6.6, 2.3, 12}, 2.2, bone);
    addTeeth(model, 0.4, 3.4);
}

Model fireBurst(Frame /*still*/) {
    Model model;
    boulders(model, 21, 5, basalt, 6);
    masonry(model, {0, 24, 21, 17}, 4, 0xB5483A);
    slab(model, 27, 19, 4, basalt);
    addHearth(model, onWall(21.5, front, 2).rolled(-8));
    // A tusk curves towards +x, so the left one is mirrored by stretching x by -1. That comes
    // before the pitch, which is therefore mirrored too and needs no sign of its own. The flames
    // are not mirrored and put `side` into their angle: 18 degrees for the left and -34 for the
    // right.
    for (const double side : {-1, 1}) {
        tusk(model, at({side * 18, 12, 8}).stretched({side, 1, 1}).pitched(-10), 18);
        model.add(flameModel(24, 0.5 + side * 0.2), at({6 + side * 6, 38, -14}).pitched(side * -26 - 8));
    }
    model.add(flameModel(33, 0.1), at({6, 42, -12}).pitched(-8));
    addRexSkull(model, at({4, 34, -1}).yawed(-48).rolled(-14).scaled(1.05));
    return model;
}

Model fireballLauncher(Frame frame) {
    Model model;
    boulders(model, 21, 5, basalt, 7);
    masonry(model, {0, 19, 21.5, 19}, 3, basalt);
    slab(model, 22, 20.5, 3.5, clay);
    skirt(model, 19, 20, 7, emberRed, 22);
    model.newSolid();
    model.ellipsoid({0, 31, 0}, {15.5, 15, 14}, zigzagged(weathered(emberRed), gold, 38).glossy(0.4));
    addHearth(model, at({0, 22, 14}).rolled(-8).scaled(1.15), frame.phase());
    // Five barrels fan out from one point in steps of 28 degrees, the outer ones shorter: 24,
    // 25.5, 27, 25.5 and 24. Each flame is turned back by 20 degrees a step, so the outermost
    // leans 16 degrees from the middle one instead of 56 and still seems to rise.
    for (int barrel = -2; barrel <= 2; ++barrel) {
        const auto fan = model.joint(at({0, 33, -2}).pitched(barrel * -28).rolled(-6));
        const double reach = 27 - std::abs(barrel) * 1.5;
        model.newSolid();
        model.cone({0, 9, 0}, {0, reach, 0}, 3.2, 4.7, weathered(basalt).striped(lava, {0, 9.5, 0}, 0.14).glossy(0.4));
        model.torus({0, reach, 0}, 4.3, 1.3, Material(gear::boneColour).glossy().inked(0.6));
        model.add(flameModel(14, frame.phase(barrel * 0.37)), at({0, reach + 0.5, 1}).pitched(barrel * 20));
    }
    return model;
}

void addDynamite(Model& model, const Transform& where) {
    const auto joint = model.joint(where);
    // The sticks stand 120 degrees apart, about 5 between centres, and at a radius of 2.8 they
    // overlap a little, so no gap shows in the bundle. Each is a solid of its own and keeps its
    // outline. Together they reach 5.7 from the middle, which the rope at 5.3 + 0.85 just
    // encloses.
    for (int stick = 0; stick < 3; ++stick) {
        const Vec3 foot = around(2.9, front + stick * 120);
        model.newSolid();
        model.cone(foot, foot + Vec3{0, 17, 0}, 2.8, 2.8,
                   Material(emberRed).belly(0xFFE2B0, 0.85, {0, 1, 0}).inked(0.7));
    }
    rope(model, {0, 8, 0}, 5.3);
}

void addTntLetters(Model& model, double radius, double height) {
    const std::vector<Vec2> tee{{-3.3, 4.5}, {3.3, 4.5},   {3.3, 2.6},  {0.9, 2.6},
                                {0.9, -4.5}, {-0.9, -4.5}, {-0.9, 2.6}, {-3.3, 2.6}};
    const std::vector<Vec2> en{{-3, -4.5}, {-3, 4.5}, {-1.3, 4.5}, {1.3, -0.8}, {1.3, 4.5},
                               {3, 4.5},   {3, -4.5}, {1.3, -4.5}, {-1.3, 0.8}, {-1.3, -4.5}};
    // Places -1, 0 and 1 are 29 degrees apart with the middle one at the front, and only the
    // middle one takes `en`. The depth is stretched by 14 so that the flat letters reach the round
    // staves over their whole width, where they are painted on.
    for (int place = -1; place <= 1; ++place)
        model
            .plate(onWall(radius, front + place * 29, height).stretched({1, 1.1, 14}), place == 0 ? en : tee, 0.4,
                   Material(0xFFF6D8).glowing(0.6))
            .paint();
}

Model tntTower(Frame frame) {
    Model model;
    boulders(model, 20, 4.6, basalt, 8);
    // Steps of 24 degrees give fifteen whole staves, so no odd one is left at the back. A groove
    // covers 0.06 of a step on either side of a whole number, about 2.9 degrees in all.
    const Material staves = Material(0xDB3526).patterned(0xA82420, [](const SurfacePoint& point) {
        const double stave = std::atan2(point.position.z, point.position.x) / radians(24);
        return std::abs(stave - std::round(stave)) < 0.06 ? 1 : 0;
    });
    model.newSolid();
    model.ellipsoid({0, 19, 0}, {18.5, 31, 18.5}, staves);
    // The cut takes off all above 35, where the bare ellipsoid would go on to 50, and leaves a
    // flat wooden top. It has to come before the hoops and the bomb, which are not meant to be
    // carved.
    model.box({0, 47, 0}, {20, 12, 20}, 0, gear::wood(darkTimber)).cut();
    addTntLetters(model, 18, 21);
    for (const double height : {11.5, 31.0})
        model.torus({0, height, 0}, height < 20 ? 17.8 : 17, 1.5, Material(basalt).glossy(0.5).inked(0.6));
    for (const double side : {-1, 1}) {
        addDynamite(model, at({side * 20, 1, 11}).pitched(side * -12).scaled(0.8));
        addDynamite(model, at({side * 9, 31, -4}).pitched(side * -24).scaled(0.9));
    }
    model.newSolid();
    // Only the ball swells with the wave. The cap starts at 50, well inside the ball's usual top
    // at 52.5, so it stays joined while the ball shrinks.
    model.ball({0, 43, 3}, 9.5 + 0.35 * frame.wave(), Material(0x4B4658).glossy(1));
    model.cone({1, 50, 3}, {2, 54.5, 3}, 3.2, 3.2, Material(gold).inked(0.7));
    // The end of the fuse, both glints and the embers are all placed from this point, so they move
    // together.
    constexpr Vec3 spark{10, 63, 3};
    model.curve({{{2, 54, 3}, 1}, {{3.6, 60, 3}, 0.9}, {spark, 0.9}}, Material(gear::ropeColour).inked(0.6));
    // The two glints change size in opposite turns: on even frames the orange one is large and the
    // pale one small, on odd frames they come closer together in size.
    sparkle(model, spark + Vec3{0, 1, 2}, frame.index % 2 == 0 ? 7.5 : 5, lava);
    sparkle(model, spark + Vec3{0, 2, 4}, frame.index % 2 == 0 ? 4 : 5.5, 0xFFF6B8);
    // The embers are a third of the loop apart in age, so they do not all start at once. As an age
    // goes from 0 to 1, its ember flies from 5 to 12 away and shrinks from 2.4 to 1.2.
    for (int ember = 0; ember < 3; ++ember) {
        const double age = frame.phase(ember / 3.0), angle = radians(20 + ember * 65);
        sparkle(model, spark + Vec3{std::cos(angle), std::sin(angle), 0} * (5 + age * 7), 2.4 - age * 1.2, gold);
    }
    return model;
}

void addSunDisc(Model& model, const Transform& where, Frame frame) {
    constexpr int rays = 12;
    const auto joint = model.joint(where);
    for (int ray = 0; ray < rays; ++ray) {
        const bool major = ray % 2 == 0;
        model.newSolid();
        // One loop turns the rays by two places, 60 degrees. Long and short rays alternate, so a
        // turn of one place would put short rays where long ones were and the loop would jump. The
        // number of rays has to stay even for the same reason.
        model.plate(Transform{}.pitched((ray - 2 * frame.phase()) * 360 / rays),
                    {{-3, 9}, {3, 9}, {0, major ? 19.5 : 15.5}}, 1.4,
                    Material(major ? gold : lava).glowing(0.8).inked(0.7));
    }
    // The disc's radius of 11 covers the feet of the rays, which start at 9. The face is painted
    // on afterwards, so it needs the disc as the current solid.
    model.newSolid();
    model.ellipsoid({}, {11, 11, 4}, Material(0xFFB81F).faded(0xFFF07A, {4, -8, 0}, {-3, 6, 0}).glowing(0.85));
    const Material features = Material(0xA8431A).glowing();
    for (const double side : {-1, 1}) {
        model.ellipsoid({side * 3.8, 2, 3}, {1.3, 2.1, 3}, features).paint();
        model.ellipsoid({side * 6.6, -1.8, 2}, {1.9, 1.4, 3}, Material(0xFF8A3C).glowing()).paint();
    }
    model.curve({{{-3.6, -2.6, 3.6}, 0.8}, {{0, -5, 3.5}, 0.9}, {{3.6, -2.6, 3.6}, 0.8}}, features).paint();
}

void addStepPyramid(Model& model) {
    const auto cornerOn = model.joint(Transform{}.yawed(-24));
    // Each step is 9 high and 3.6 narrower on every side than the one below, so the four end at a
    // height of 36.
    for (int step = 0; step < 4; ++step) {
        const double half = 18.5 - step * 3.6, height = 4.5 + step * 9;
        model.newSolid();
        model.box({0, height, 0}, {half, 4.5, half}, 1.2, weathered(0xF5C57C).striped(0xC98A48, {5, 0, 5}, 0.07));
        model.box({0, height + 2, 0}, {half + 0.7, 1.3, half + 0.7}, 0.6, Material(emberRed).inked(0.5));
    }
    // Nine stairs rise by 4 and go back by 1.55 each, nearly the slope of the steps. The last
    // one's top is at 2 + 32 + 2 = 36, level with the top of the pyramid.
    for (int stair = 0; stair < 9; ++stair) {
        model.newSolid();
        model.box({0, 2 + stair * 4.0, 20 - stair * 1.55}, {4.6, 2, 2.6}, 0.5, Material(0xFFE9B8).inked(0.5));
    }
}

Model sunTower(Frame frame) {
    Model model;
    addStepPyramid(model);
    // The tusks start at 35, sunk 1 into the top step. The braziers' phases are 0.05 and 0.55,
    // half a loop apart.
    for (const double side : {-1, 1}) {
        tusk(model, at({side * 6, 35, 0}).stretched({side, 1, 1}).pitched(-28), 21);
        brazier(model, at({side * 21, 9, 5 - side * 3}).scaled(0.85), frame.phase(0.3 + side * 0.25));
    }
    addSunDisc(model, at({0, 61 + frame.wave(), 0}).rolled(-24), frame);
    return model;
}

}  // namespace

// The three models that read their frame are given `loop`; the four that ignore it list no frames.
// Only the first two towers hand over gear, a torch each.
std::vector<Design> fireLine() {
    const std::vector<int> loop{1, 4, 7, 10, 12, 14};
    return {
        {TowerKey::fire_hut, {{fireHut, "tower_fire hut 100_100"}}, {gear::torch()}},
        {TowerKey::torch_tosser, {{torchTosser, "tower_fire burner 100_100"}}, {gear::torch()}},
        {TowerKey::fire_burner, {{fireBurner, "tower_little magma 100_100"}}},
        {TowerKey::fire_burst, {{fireBurst, "tower_fire burst 100_100"}}},
        {TowerKey::fireball_launcher, {{fireballLauncher, "fire_ball_launcher_tower_", loop}}},
        {TowerKey::tnt_tower, {{tntTower, "tnt_tower_", loop}}},
        {TowerKey::sun_tower, {{sunTower, "sun_tower_", loop}}},
    };
}

}  // namespace art
