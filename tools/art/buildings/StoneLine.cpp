// Grey rock hung with blue.
#include "buildings/Design.h"
#include "buildings/Kit.h"
#include "people/Gear.h"

namespace art {
namespace {

using namespace kit;

constexpr Colour slate = 0x9896A4, paleStone = 0xE4DFD4;

// Starts a solid of its own first, so the rock does not join whatever the caller built last. A
// cone or curve that a caller adds next without newSolid, as addSpikedBoulder does with its
// spikes, goes into this boulder's solid.
void addBoulder(Model& model, Vec3 centre, Vec3 radii, std::uint64_t seed, Colour colour = granite) {
    model.newSolid();
    model.rock(centre, radii, seed, weathered(colour));
}

// Three on the ground and one on top.
void addHeap(Model& model, const Transform& where, const Model& missile) {
    // The places are in the units of `where`, so the 0.9 scale in stoneHut shrinks the spacing
    // along with the stones. The yaw comes from the place, giving -76, 76, 0 and 48.6 degrees,
    // which keeps four copies of one missile from looking alike.
    for (const Vec3 place : {Vec3{-3.8, 0, 0}, Vec3{3.8, 0, 0}, Vec3{0, 0, 5}, Vec3{0, 5.4, 1.4}})
        model.add(missile, where.moved(place).yawed(place.x * 20 + place.y * 9));
}

// Blocks round the back of a floor, where they cannot hide whoever stands on it.
void addParapet(Model& model, double floor, double radius) {
    for (int block = 0; block < 5; ++block) {
        // The angles run -10, 40, 90, 140 and 190 degrees, centred on the back at 90, and leave
        // 160 degrees open at the front. The joint ends with each pass, so one block's place does
        // not carry over to the next.
        const auto joint = model.joint(onWall(radius, -10 + block * 50, floor + 2));
        model.newSolid();
        model.box({}, {4, 3.6, 2.4}, 1.1, weathered(granite));
    }
}

// Wall, slab, skirt and pennant are measured from the crew's floor, so a new value of crewFloor
// moves them together. The heap and the doorway are measured from the ground.
Model stoneHut(Frame /*still*/) {
    Model model;
    const double floor = crewFloor(TowerKey::stone_hut);
    masonry(model, {0, floor - 3, 21, 16.5}, 3, granite);
    slab(model, floor, 17, 3.6, paleStone);
    skirt(model, floor - 3.4, 17, 6, skyBlue, 32);
    doorway(model, onWall(21, front, 0).rolled(-10), hollow, slate);
    pennant(model, at({13, floor, -8}), 21, skyBlue);
    addHeap(model, at({-20, 0.5, 12}).scaled(0.9), gear::stone());
    return model;
}

Model stoneJavelin(Frame /*still*/) {
    Model model;
    const double floor = crewFloor(TowerKey::stone_javelin);
    boulders(model, 19.5, 4.6, slate, 9);
    masonry(model, {0, floor - 3, 18.5, 15}, 5, granite);
    slab(model, floor, 18, 4.5, paleStone);
    addParapet(model, floor, 15.5);
    banner(model, at({0, floor - 6, 18.6}), skyBlue);
    // The sign of `side` flips both the x offset and the pitch, so the pairs mirror each other.
    // The outer pair is placed from the ground at height 18, while the inner pair goes up and down
    // with the floor.
    for (const double side : {-1, 1}) {
        model.add(gear::javelin(), at({side * 21, 18, 7}).pitched(side * -7).scaled(1.3));
        model.add(gear::javelin(), at({side * 16, floor + 9, -8}).pitched(side * -14).scaled(1.1));
    }
    return model;
}

// A run of planks that winds down round the front of the tower, with balls on their way along it.
void addBallRun(Model& model, double floor) {
    constexpr int boards = 15;
    // Gives the place on the run for a share from 0 at the top to 1 at the foot: the angle goes
    // from 20 to -195 degrees while the height falls from floor - 5 to 2. Planks, rail and balls
    // use this one path, so a change to it keeps them together.
    const auto along = [floor](double share) {
        return onWall(19, 20 - 215 * share, std::lerp(floor - 5, 2, share)).pitched(21);
    };
    std::vector<Knot> rail;
    // The `<=` makes sixteen planks from fifteen steps, so the shares reach both 0 and 1 exactly.
    // Neighbours stand about 14.3 degrees apart.
    for (int board = 0; board <= boards; ++board) {
        const Transform place = along(static_cast<double>(board) / boards);
        const auto joint = model.joint(place);
        model.newSolid();
        model.box({}, {2.7, 1, 5}, 0.5, Material(board % 2 == 0 ? planks : timber).inked(0.5));
        // The rail is drawn after the planks' joints have ended, so the point at the plank's edge
        // is first turned into the model's own coordinates.
        rail.push_back({place.point({0, 0.6, 5}), 1.3});
    }
    model.newSolid();
    model.curve(rail, gear::wood(darkTimber).inked(0.7));
    // Only the position is taken from the path, not its tilt: the ball is set 2.8 above the plank
    // along the plank's own upright. Share 0.42, for instance, puts one at about -70 degrees.
    for (const double share : {0.17, 0.42, 0.68, 0.93})
        model.add(gear::ball(), at(along(share).point({0, 2.8, 0.6})).scaled(1.25));
}

Model stoneBall(Frame /*still*/) {
    Model model;
    const double floor = crewFloor(TowerKey::stone_ball);
    boulders(model, 16.5, 4.4, granite, 13);
    masonry(model, {0, floor - 3, 16, 14.5}, 5, slate);
    slab(model, floor, 15.5, 4, paleStone);
    skirt(model, floor - 3.6, 15.2, 5.5, skyBlue, 20);
    log(model, {19, 0, 9}, {18, 23, 9}, 1.6, darkTimber);
    addBallRun(model, floor);
    // The negative x stretch mirrors the pennant, since its pole stands on the left here.
    pennant(model, at({-12, floor, -7}).stretched({-1, 1, 1}), 22, skyBlue);
    return model;
}

Model stoneSniper(Frame /*still*/) {
    Model model;
    const double floor = crewFloor(TowerKey::stone_sniper);
    boulders(model, 19, 5.4, slate, 10);
    // By their radii the three boulders reach from -5 to 25, 15 to 41 and 32 to 58, so each is
    // sunk about ten units into the next. These heights are fixed while the deck follows
    // crewFloor, so the two have to be changed together.
    addBoulder(model, {0, 10, 0}, {19, 15, 17}, 3, slate);
    addBoulder(model, {-1.5, 28, 0}, {14.5, 13, 13}, 8);
    addBoulder(model, {1, 45, 0}, {12, 13, 11}, 12, paleStone);
    deck(model, floor, 14);
    skirt(model, floor - 2, 15.4, 8.5, skyBlue, 25);
    // `share` climbs from foot to top and `side` goes across: -1 and 1 are the two rails. The
    // ladder leans in from z 23 to z 12 and narrows from 7.2 to 6.4 between the rails.
    const auto ladder = [](double share, double side) {
        return mix(Vec3{9 + side * 3.6, 0, 23}, Vec3{7 + side * 3.2, 50, 12}, share);
    };
    for (const double side : {-1, 1}) {
        log(model, ladder(0, side), ladder(1, side), 1.1);
        tusk(model, at({side * 14, floor - 2, -2}).stretched({side, 1, 1}), 15);
    }
    // The seven rungs sit at eighths of the height, leaving both ends bare. A side of 1.3 instead
    // of 1 makes each rung stick out past the rails.
    for (int rung = 1; rung < 8; ++rung) log(model, ladder(rung / 8.0, -1.3), ladder(rung / 8.0, 1.3), 0.9, planks);
    shield(model, at({-8, 28, 14}).yawed(-20), emberRed);
    for (const double lean : {8, 22})
        model.add(gear::javelin(), at({-15 - lean * 0.3, 18, 8}).pitched(lean).scaled(1.15));
    return model;
}

// A throwing arm that rises along y to a cup.
void addThrowingArm(Model& model, double reach, double girth) {
    // The arm starts at the origin, so the caller's joint sets both the pivot and the lean. The
    // rope is 0.1 thicker than the log so that it shows round it. With reach 22 and girth 1.8 the
    // cup runs from 21 to about 24.9 and widens from 2.3 to 4.9.
    log(model, {}, {0, reach, 0}, girth);
    rope(model, {0, reach * 0.62, 0}, girth + 0.1);
    model.newSolid();
    model.cone({0, reach - 1, 0}, {0, reach + girth * 1.6, 0}, girth * 1.3, girth * 2.7, Material(skyBlue).inked(0.7),
               1);
}

Model multitarget(Frame /*still*/) {
    Model model;
    boulders(model, 21, 5, slate, 11);
    masonry(model, {0, 28, 21, 18}, 4, granite);
    slab(model, 31, 20.5, 4.5, slate);
    Model merlon;
    merlon.box({}, {3.8, 3.2, 2.4}, 1.1, weathered(paleStone));
    // The turn of 22.5 is half of the 45 degrees between eight neighbours.
    ringOf(model, merlon, 8, 18, 33, 22.5);
    banner(model, at({0, 26, 21.4}).scaled(1.1), skyBlue);
    // The five arms share one pivot and lean 56, 28, 0, -28 and -56 degrees. Their boulders take
    // seeds 18 to 22, a different one each.
    for (int arm = -2; arm <= 2; ++arm) {
        const auto fan = model.joint(at({0, 35, -1}).pitched(arm * -28));
        addThrowingArm(model, 22, 1.8);
        addBoulder(model, {0, 28, 0}, {5, 4.8, 4.8}, 20 + arm, paleStone);
    }
    // Hides the place where the arms meet: the drum runs from z -4 to 5 round their pivot at z -1,
    // and the shield covers its front end.
    model.newSolid();
    model.cone({0, 37, -4}, {0, 37, 5}, 7.5, 7.5, gear::wood(darkTimber), 1);
    shield(model, at({0, 37, 5.5}), skyBlue);
    return model;
}

// A great stone carved as a dinosaur's three-toed foot.
void addStamper(Model& model, const Transform& where) {
    const auto joint = model.joint(where);
    const Material carved = weathered(0x5F8FD0).glowing(0.15);
    model.newSolid();
    model.cone({0, 2, -2}, {0, 24, -2}, 7.5, 9.5, carved, 2);
    // No new solid is begun here, so the toes blend into the leg. They point at the front and 56
    // degrees to either side of it.
    for (int toe = -1; toe <= 1; ++toe) {
        const double angle = front + toe * 56;
        model.curve({{around(3, angle, 9), 5.4}, {around(9, angle, 5.6), 4.8}, {around(13, angle, 4.4), 4.5}}, carved)
            .blend(1.2);
    }
    // The claws form a second solid but must repeat the angles of the toes. Each starts at
    // distance 15, inside its toe, whose last knot at 13 has a radius of 4.5.
    model.newSolid();
    for (int toe = -1; toe <= 1; ++toe) {
        const double angle = front + toe * 56;
        model.curve({{around(15, angle, 5), 3.2}, {around(19.5, angle, 4.4), 2.2}, {around(22.5, angle, 0.6), 0.4}},
                    Material(gear::boneColour).glowing(0.3).inked(0.8));
    }
    model.box({0, 20, -2}, {11, 4.6, 10}, 1.8, weathered(granite).striped(skyBlue, {0, 10, 0}, 0.36).glowing(0.2));
    model.torus({0, 26, -2}, 3, 1.3, Material(gear::ropeColour).inked(0.6), {0, 0, 1});
}

// `lift` is how high the foot hangs, and `dust` how far the cloud from its fall has spread, from 0 to 1.
Model earthShaker(double lift, double dust) {
    constexpr double beam = 58;
    Model model;
    boulders(model, 21, 4.4, slate, 14);
    slab(model, 6, 21.5, 6, paleStone);
    for (const double side : {-1, 1}) {
        const auto pillar = model.joint(at({side * 20, 0, -8}));
        log(model, {}, {-side, beam, 0}, 3.6, darkTimber);
        rope(model, {-side, beam - 7, 0}, 3.7);
        // The blocks sit at heights 8, 17 and 26 and lose 0.6 from their width and depth each
        // time, so the footing tapers.
        for (int block = 0; block < 3; ++block) {
            model.newSolid();
            model.box({0, 8 + block * 9.0, 0}, {6.4 - block * 0.6, 4.6, 6.4 - block * 0.6}, 1.8,
                      weathered(block % 2 == 0 ? granite : paleStone).glowing(0.25));
        }
        tusk(model, at({0, beam + 1, 0}).stretched({side, 1, 1}), 13);
    }
    log(model, {-26, beam, -5}, {26, beam, -5}, 3.8);
    skull(model, at({0, beam + 2, 2}).scaled(1.25), Material(skyBlue).glowing());
    model.newSolid();
    // The rope's lower end and the foot both move with `lift`, so they stay joined. At lift 8 the
    // rope ends at 39 and the foot's ring is centred at 40; at lift 0 they are at 31 and 32, and
    // the foot stands on the slab at height 6.
    model.limb({0, beam, -1}, {0, 31 + lift, 0}, 1.3, 1.3,
               Material(gear::ropeColour).striped(0xB98F4A, {1, 2, 0}).inked(0.6));
    addStamper(model, at({0, 6 + lift, 1}));
    // With no dust there is no cloud at all, as in the idle pictures. Otherwise the puffs shrink
    // as the ring widens: at 0.15 their radius is 4.66 on a ring of 19.8, at 0.8 it is 2.32 on a
    // ring of 27.6. Even at 1 the radius is still 1.6.
    if (dust > 0) {
        Model puff;
        for (const double x : {-3.5, 0.0, 3.5})
            puff.ball({x, x == 0 ? 2.0 : 0, 0}, 5.2 - 3.6 * dust, Material(0xF5E6C8).inked(0.4)).blend(0.6);
        ringOf(model, puff, 8, 18 + 12 * dust, 8, 22);
    }
    return model;
}

Model earthShakerIdle(Frame frame) { return earthShaker(8 + 1.3 * frame.wave(), 0); }

// The game strikes, and goes back to the idle pictures, as the fifth picture begins.
Model earthShakerStomp(Frame frame) {
    // Each list holds one value for each of the seven picture numbers that stoneLine gives this
    // animation, so the three must grow or shrink together. The foot lands in the fourth, where
    // the dust starts, and the last lift of 7 comes close to the idle 8.
    return earthShaker(frame.key({14, 19, 15, 0, 1, 4, 7}), frame.key({0, 0, 0, 0.15, 0.5, 0.8, 0}));
}

void addSpikedBoulder(Model& model, const Transform& where) {
    const auto joint = model.joint(where);
    addBoulder(model, {}, {14.5, 14, 14}, 4, granite);

    // The directions have different lengths, so `unit` evens them out: each spike starts 11 from
    // the centre, inside the boulder, and ends at 19.5. None points to the back.
    for (const Vec3 way : {Vec3{-1, 0.55, 0.2}, Vec3{-0.3, 1, 0}, Vec3{0.6, 1, 0.1}, Vec3{1, 0.15, 0.2},
                           Vec3{-1, -0.3, 0.4}, Vec3{-0.4, 0.9, 0.8}, Vec3{0.5, 0.05, 1}})
        model.cone(unit(way) * 11, unit(way) * 19.5, 3, 0.4, Material(gear::boneColour).inked(0.7));
}

Model smasher(Frame frame) {
    Model model;
    const double floor = crewFloor(TowerKey::smasher);
    boulders(model, 22, 5.2, slate, 12);
    masonry(model, {0, floor - 3, 23, 20.5}, 3, granite);
    slab(model, floor, 22.5, 4.5, paleStone);
    skull(model, at({0, 14, 23.5}).scaled(1.3), Material(skyBlue).glowing());
    for (const double side : {-1, 1}) banner(model, onWall(23.6, front + side * 44, floor - 5).scaled(0.75), skyBlue);
    log(model, {-17, floor, -4}, {-9, floor + 13, -8}, 2.2, darkTimber);
    pennant(model, at({17, floor, -10}), 32, skyBlue);
    // The joint holds until the function returns, so it must come after the parts that stand
    // still; anything added below it rocks with the arm. The boulder at 35 dips into the cup,
    // whose rim is at about 25.
    const auto arm = model.joint(at({-6, floor - 2, -10}).pitched(12 + 2.2 * frame.wave()));
    addThrowingArm(model, 19, 3.8);
    addSpikedBoulder(model, at({0, 35, 0}));
    return model;
}

}  // namespace

// Each entry joins a tower's key to its animations and, for some, to the gear of its crew. A still
// tower gives one full picture name; an animated one gives a stem and the numbers of its pictures
// in playing order. The multitarget and the earthshaker name no gear.
std::vector<Design> stoneLine() {
    return {
        {TowerKey::stone_hut, {{stoneHut, "tower_stone hut 100_100"}}, {gear::stone()}},
        {TowerKey::stone_javelin, {{stoneJavelin, "tower_stone javelin 100_100"}}, {gear::javelin()}},
        {TowerKey::stone_ball, {{stoneBall, "tower_stone ball 100_100"}}, {gear::ball()}},
        {TowerKey::stone_sniper, {{stoneSniper, "tower_stone sniper 100_100"}}, {gear::javelin(), looks::marksman}},
        {TowerKey::multitarget, {{multitarget, "tower_multi target 100_100"}}},
        {TowerKey::earthshaker,
         {{earthShakerIdle, "dino_earth_shaker_idle_", {1, 4, 7, 10, 12}},
          {earthShakerStomp, "dino_earth_shaker_attack_", {1, 3, 5, 6, 7, 9, 11}}}},
        {TowerKey::smasher, {{smasher, "dino_smasher_", {1, 4, 7, 10}}}, {gear::club()}},
    };
}

}  // namespace art
