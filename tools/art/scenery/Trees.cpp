/*
 * Grows trees, stumps and logs from tapering limbs and curves, then hangs foliage on them. Each
 * tree is fixed by its seed and colours, since its draws all come from a Random started from that
 * seed. Bark, roots, forking boughs and rings of needles have helpers here, while leaf clouds and
 * fronds come from Foliage. Trunks go in first, and the crowns are placed from the trunk's top or
 * at heights chosen to meet it.
 */
#include "scenery/Trees.h"

#include "scenery/Foliage.h"

namespace art::scenery {
namespace {

constexpr Colour oakBark = 0x8A5A36;
constexpr Colour swampBark = 0x5E4858;
constexpr Colour heartwood = 0xE2B877;
constexpr Colour snow = 0xF4FAFF;

// The mottling is stretched along y, which gives an upright grain. It suits standing trunks only,
// so fallenLog mixes its own with the grain along x.
Material barkOf(Colour colour) { return Material(colour).mottled(darker(colour, 0.25), {1.5, 9, 1.5}); }

// Five roots run from one trunk radius up the axis out to the ground, 1.9 to 2.5 radii away. A
// trunk radius of 4 puts the tips 7.6 to 10 units out.
void addRoots(Model& model, double trunkRadius, const Material& bark, Random& random) {
    for (int i = 0; i < 5; ++i) {
        const Vec3 tip = around(trunkRadius * random.between(1.9, 2.5), i * 72 + random.between(-15, 15), 0.5);
        model.limb({0, trunkRadius, 0}, tip, trunkRadius * 0.65, 1.2, bark).blend(2);
    }
}

// A crooked bough that forks until `forks` runs out.
void addBough(Model& model, const Transform& from, Knot size, int forks, const Material& bark, Random& random) {
    // The position in size is an offset in the frame of from, so a bough's length and direction
    // both follow its parent's turn.
    const Vec3 tip = from.point(size.position);
    const Vec3 elbow = from.point(size.position * 0.5 + Vec3{random.between(-2.5, 2.5), 0, 0});
    model.curve({{from.position, size.radius}, {elbow, size.radius * 0.8}, {tip, size.radius * 0.6}}, bark).blend(1);
    // Only 0 ends the recursion, so forks must not be negative. Starting from 3 gives 1 + 2 + 4 +
    // 8 = 15 boughs.
    if (forks == 0) return;
    for (const double side : {-1, 1}) {
        // Children start at the parent's tip with the radius it ended on, 0.6 of the parent's, so
        // the joint is smooth. The yaw turns each fork out of the plane of the last one.
        const Transform next = from.moved(size.position).yawed(25).pitched(side * random.between(20, 48));
        addBough(model, next, {size.position * random.between(0.55, 0.85), size.radius * 0.6}, forks - 1, bark, random);
    }
}

// One ring of drooping boughs.
void addSkirt(Model& model, double top, double drop, double radius, const Material& material, Random& random) {
    constexpr int boughs = 11;
    model.newSolid();
    const double turn = random.between(0, 360);
    for (int i = 0; i < boughs; ++i) {
        const Vec3 tip = around(radius * random.between(0.88, 1.08), turn + i * 360.0 / boughs, top - drop);
        // The thickest point lies 62% of the way out and a little below the straight line, which
        // makes the bough sag. For a radius of 22 it is 5.3 thick there, enough for the 11 boughs
        // to close up.
        const Vec3 belly = mix({0, top, 0}, tip, 0.62) - Vec3{0, drop * 0.08, 0};
        model.curve({{{0, top, 0}, 1.2}, {belly, radius * 0.24}, {tip, radius * 0.09}}, material).blend(0.8);
    }
}

Model conifer(int seed, Colour needles, bool snowy) {
    constexpr int tiers = 4;
    Random random(seed);
    Model model;
    model.limb({}, {0, 30, 0}, 4, 2.5, barkOf(darker(oakBark, 0.2)));
    const double spacing = random.between(12, 15);
    for (int tier = 0; tier < tiers; ++tier) {
        // Higher tiers are narrower and shallower. The drop, 18 at the least, exceeds the spacing
        // of 12 to 15, so each tier hangs over the one below and the trunk doesn't show between
        // them.
        const double top = 33 + tier * spacing, radius = 22 - tier * 4.3, drop = 24 - tier * 2;
        addSkirt(model, top, drop, radius, Material(lighter(needles, tier * 0.05)).inked(0.6), random);
        // Snow starts 2 units higher and drops less, so green hems show beneath it: on the lowest
        // tier its tips end near 15 and the needles near 9. It also draws from random, so a pine
        // and a snowy pine of one seed differ above the first tier.
        if (snowy) addSkirt(model, top + 2, drop * 0.84, radius * 0.95, Material(snow).inked(0.3), random);
    }
    return model;
}

}  // namespace

Model leafyTree(int seed, Colour leaves) {
    Random random(seed);
    Model model;
    const Material bark = barkOf(oakBark);
    const double lean = random.between(-4, 4), height = random.between(36, 44);
    model.curve({{{}, 5}, {{-lean * 0.5, 14, 0}, 3.8}, {{lean, height, 0}, 3.4}}, bark);
    addRoots(model, 4, bark, random);
    for (const double side : {-1, 1}) model.limb({0, 17, 0}, {side * 13, height - 6, 2}, 2.8, 1.8, bark).blend(1.5);
    for (int i = 0; i < 5; ++i) {
        const Vec3 offset = around(15, i * 72 + random.between(0, 36), random.between(-3, 5));
        addLeafCloud(model, Vec3{lean, height, 0} + offset, random.between(11, 14), leaves, random);
    }
    addLeafCloud(model, {lean, height + 14, 0}, random.between(15, 17), leaves, random);
    return model;
}

Model palm(int seed, Colour leaves) {
    Random random(seed);
    Model model;
    const Vec3 top{random.between(-13, 13), random.between(44, 56), 0};
    const Material trunk = Material(0xB98549).striped(0x8C5C33, {0, 5, 0});
    // At half its height the trunk has made 70% of its sideways shift, so it leans low down and
    // straightens towards the top: a top at {10, 50} passes through {7, 25}.
    model.curve({{{}, 4.6}, {{top.x * 0.7, top.y * 0.5, 0}, 3.1}, {top, 2.7}}, trunk);
    for (const double angle : {-30, -95, -160}) model.ball(top + around(4, angle, -4), 2.9, 0x7A4A28);
    addFronds(model, top, {.count = 7, .length = 31, .width = 5.5, .rise = 25, .droop = 85}, leaves, random);
    addFronds(model, top, {.count = 4, .length = 23, .width = 4.5, .rise = 65}, lighter(leaves, 0.1), random);
    return model;
}

Model pine(int seed, Colour needles) { return conifer(seed, needles, false); }

Model snowyPine(int seed, Colour needles) { return conifer(seed, needles, true); }

Model deadTree(int seed, Colour bark) {
    Random random(seed);
    Model model;
    addBough(model, Transform{}.pitched(random.between(-9, 9)), {{0, 24, 0}, 5.2}, 3, barkOf(bark), random);
    addRoots(model, 4.4, barkOf(bark), random);
    return model;
}

Model gnarledTree(int seed, Colour leaves) {
    Random random(seed);
    Model model;
    const Material bark = barkOf(swampBark);
    const double twist = random.chance(0.5) ? 4 : -4;
    // The trunk swings to one side, then the other, and ends above its foot. The limbs below start
    // from the second bend, at -twist.
    model.curve({{{}, 7.5}, {{twist, 15, 0}, 5.5}, {{-twist, 30, 0}, 4.8}, {{0, 48, 0}, 4}}, bark);
    addRoots(model, 6.5, bark, random);
    for (const double side : {-1, 1}) model.limb({-twist, 27, 0}, {side * 18, 43, 2}, 3.5, 2, bark).blend(2);
    for (int i = 0; i < 5; ++i) {
        const Vec3 centre = times(around(20, i * 72 + random.between(0, 30), random.between(45, 52)), {1, 1, 0.6});
        addLeafCloud(model, centre, random.between(11, 14), leaves, random);
        // Two strands of moss hang in front of each leaf cloud, rooted 6 units below its centre so
        // that the leaves hide their upper ends.
        for (const double across : {-5, 3}) {
            const Vec3 root = centre + Vec3{across, -6, 7}, hang{0, random.between(9, 20), 0};
            model.limb(root, root - hang, 1.9, 0.7, Material(lighter(leaves, 0.2)).inked(0.5));
        }
    }
    addLeafCloud(model, {twist, 60, 0}, 15, leaves, random);
    return model;
}

Model hollowTree(int seed, Colour leaves) {
    Model model;
    const Material lamplight = Material(0xFFC65A).glowing();
    model.limb({0, 4, 2}, {0, 30, 1}, 12, 8, barkOf(swampBark));
    // The door and window are cut into the swollen trunk before the gnarled tree is added, so its
    // roots and moss stay whole.
    model.limb({0, 0, 13}, {0, 8, 13}, 4.5, 4, lamplight).cut();
    model.ball({4, 21, 10}, 2.6, lamplight).cut();
    model.add(gnarledTree(seed, leaves), at({0, 0, -2}).stretched({1.25, 1, 1}));
    return model;
}

Model stump(int seed, Colour moss) {
    Random random(seed);
    Model model;
    const Material bark = barkOf(oakBark).mottled(moss, {6, 5, 6}, 0.25);
    model.cone({}, {0.5, 10, 0.5}, 7, 6, bark);
    addRoots(model, 4.8, bark, random);
    // The painted disc spans 9 to 12 to take in the top face at 10. Its radius of 5 leaves a rim
    // of bark, as the stump is 6 wide there.
    model.cone({0.5, 9, 0.5}, {0.5, 12, 0.5}, 5, 5, heartwood).paint();
    model.torus({0.5, 10, 0.5}, 2.6, 0.5, darker(heartwood, 0.25)).paint();
    return model;
}

Model fallenLog(int seed, Colour moss) {
    Random random(seed);
    Model model;
    const auto lying = model.joint(at({0, 5, 0}).yawed(random.between(-45, -20)));
    const Material bark = Material(oakBark).mottled(darker(oakBark, 0.25), {9, 1.5, 1.5});
    model.cone({-17, 0, 0}, {17, 0, 0}, 5, 6, bark);
    model.limb({-3, 2, 0}, {-7, 10, 1}, 2.2, 1.5, bark).blend(1);
    model.ellipsoid({4, 6, 0}, {9, 3.5, 7}, moss).paint();
    model.cone({16.5, 0, 0}, {19, 0, 0}, 5, 5, heartwood).paint();
    // Cut after the end is painted, so that a pale ring remains between the bark at about 6 and
    // the hollow at 3.4.
    model.limb({10, 0, 0}, {19, 0, 0}, 3.4, 3.4, 0x3A2418).cut();
    return model;
}

}  // namespace art::scenery
