/*
 * Builds small plants as new models, shaped by a seed and a colour. Shared helpers supply the
 * parts: addBlades(), addBloom(), addMushroom() and ribbed(), besides the leaf clouds, berries and
 * fronds of Foliage. Where a function makes a Random, helpers receive it by reference, so adding
 * or moving a draw changes what follows for the same seed.
 */
#include "scenery/Plants.h"

#include "scenery/Foliage.h"

namespace art::scenery {
namespace {

constexpr Colour cactusBloom = 0xFF7FA6;

// Ribs that run up a stem standing at `axis`.
Material ribbed(Colour skin, Vec3 axis, int ribs) {
    // The angle around the axis times a whole number of ribs makes the sine meet itself where
    // atan2 jumps from 180 to -180 degrees. Below 0.3 the skin is plain, and above 0.6 fully dark.
    // The lambda holds copies because the material outlives this call.
    return Material(skin).patterned(darker(skin, 0.22), [=](const SurfacePoint& point) {
        const Vec3 offset = point.position - axis;
        return smoothStep(0.3, 0.6, std::sin(std::atan2(offset.z, offset.x) * ribs));
    });
}

void addBloom(Model& model, Vec3 centre, double radius, Colour petals) {
    const auto facing = model.joint(at(centre).rolled(30));
    const Material petal = Material(petals).inked(0.5).glowing(0.3);
    model.newSolid();
    for (int i = 0; i < 5; ++i) model.ball(around(radius * 0.65, i * 72), radius * 0.48, petal).blend(0.1);
    model.ball({0, radius * 0.3, 0}, radius * 0.38, Material(0xFFD23E).inked(0));
}

void addBlades(Model& model, int count, double length, double spread, Colour leaves, Random& random) {
    for (int i = 0; i < count; ++i) {
        // Opens step by step from nearly upright to the full spread. With 8 blades, length 19 and
        // spread 8, the last tip is 8 out and loses 4.8 of its height.
        const double angle = i * 137.5, open = spread * (i + 1) / count;
        const Vec3 tip = around(open, angle, length * random.between(0.8, 1.1) - open * 0.6);
        const Material blade = Material(darker(leaves, 0.15)).faded(lighter(leaves, 0.25), {}, tip).inked(0.5);
        // The middle knot has gained 55% of the height but 45% of the reach, which bows the blade.
        model.curve({{around(1.5, angle), 1}, {times(tip, {0.45, 0.55, 0.45}), spread * 0.15}, {tip, 0.3}}, blade);
    }
}

void addMushroom(Model& model, const Transform& where, Colour cap, double shine) {
    const auto standing = model.joint(where);
    const Material skin = Material(cap).glowing(shine).inked(0.7);
    model.newSolid();
    model.ellipsoid({0.5, 10, 0}, {7.5, 5.2, 7.5}, skin);
    for (int i = 0; i < 14; ++i) {
        // Goes from 0.2 to 0.93, so the spots keep to the upper cap; 7.5 and 5.2 are the cap's
        // radii and place them on its surface.
        const double height = 0.2 + i * 0.056;
        const Vec3 spot = Vec3{0.5, 10, 0} + around(7.5 * std::sqrt(1 - height * height), i * 137.5, height * 5.2);
        model.ball(spot, 0.9 + i % 3 * 0.3, Material(lighter(cap, 0.55)).glowing(shine * 1.5)).paint();
    }
    // Takes the cap away below 5 + 4.2 = 9.2. The stalk comes afterwards in a new solid, as it
    // runs through the space being cut.
    model.box({0, 5, 0}, {10, 4.2, 10}, 0, lighter(cap, 0.6)).cut().blend(1);
    model.newSolid();
    const Material stalk = Material(mix(0xF2E6CC, cap, shine * 0.6)).inked(0.7);
    model.curve({{{}, 2.4}, {{-0.5, 5, 0}, 1.6}, {{0.5, 10, 0}, 1.5}}, stalk);
    model.torus({-0.4, 4.6, 0}, 1.7, 0.5, stalk);
}

}  // namespace

Model bush(int seed, Colour leaves) {
    Random random(seed);
    Model model;
    addLeafCloud(model, {0, 8, -2}, random.between(9, 10.5), leaves, random);
    for (const double side : {-1, 1}) addLeafCloud(model, {side * 9, 4.5, 2}, random.between(5.5, 8), leaves, random);
    return model;
}

Model berryBush(int seed, Colour leaves) {
    Random random(seed);
    // bush() has a Random of its own, so the leaves are those of a plain bush with this seed,
    // whatever the berries draw.
    Model model = bush(seed, leaves);
    for (const Vec3 place :
         {Vec3{-4, 15, 4}, {4, 16, 3}, {0, 9, 9}, {-10, 9, 8}, {10, 9, 8}, {6, 4, 10}, {-6, 4, 10}}) {
        addBerry(model, place + Vec3{random.between(-1, 1), random.between(-1, 1), 0}, 2.4, random);
    }
    return model;
}

Model snowyBush(int seed, Colour leaves) {
    Model model = bush(seed, leaves);
    const Material snow = Material(0xF4FAFF).inked(0.4);
    model.newSolid();
    // Reaches 18.5, above the largest middle ellipsoid of leaves at 8 + 10.5 * 0.8 = 16.4.
    model.ellipsoid({0, 14, -1}, {9, 4.5, 8.5}, snow);
    for (const double side : {-1, 1}) model.ellipsoid({side * 9, 9, 2}, {6, 3.2, 6}, snow).blend(2);
    return model;
}

Model fern(int seed, Colour leaves) {
    Random random(seed);
    Model model;
    addFronds(model, {}, {.count = 7, .length = 20, .width = 3.4, .rise = 58, .droop = 80}, leaves, random);
    return model;
}

Model cycad(int seed, Colour leaves) {
    Random random(seed);
    Model model;
    const double height = random.between(12, 20);
    model.limb({0, 4, 0}, {0, height, 0}, 6.5, 4.5, Material(0x9A6A3C).spotted(0x6E4528, 3.4, 0.4));
    model.ellipsoid({0, height + 7, 0}, {2.6, 4.5, 2.6}, 0xF2A23A);
    addFronds(model, {0, height + 3, 0}, {.count = 9, .length = 24, .rise = 48, .droop = 75}, leaves, random);
    return model;
}

Model reeds(int seed, Colour leaves) {
    Random random(seed);
    Model model;
    addBlades(model, 8, 19, 8, leaves, random);
    for (const double lean : {-4, 1, 5}) {
        const Vec3 tip{lean, random.between(19, 26), 1};
        // The stalk runs on past the head: with a tip at height 20, the head spans 16.4 to 20 and
        // the stalk goes to 22.4.
        model.limb({}, tip * 1.12, 0.6, 0.4, Material(leaves).inked(0.4));
        model.limb(tip * 0.82, tip, 1.5, 1.5, Material(0x8A5230).inked(0.5));
    }
    return model;
}

Model flowers(int seed, Colour petals) {
    Random random(seed);
    Model model;
    addBlades(model, 8, 10, 10, 0x4DA040, random);
    // The seed turns the ring by 40 degrees, so seeds 0, 1 and 2 differ in direction, and 3 lines
    // up with 0 again.
    for (int i = 0; i < 3; ++i) addBloom(model, around(5.5, i * 120 + seed * 40, random.between(8, 11)), 3.4, petals);
    return model;
}

Model agave(int seed, Colour leaves) {
    Random random(seed);
    Model model;
    addBlades(model, 14, 17, 14, leaves, random);
    return model;
}

Model cactus(int seed, Colour skin) {
    Random random(seed);
    Model model;
    const double height = random.between(32, 44);
    model.limb({0, 2, 0}, {0, height, 0}, 5, 5.4, ribbed(skin, {}, 9));
    for (const double side : {-1, 1}) {
        const double fork = random.between(11, 22);
        const Vec3 elbow{side * 11.5, fork + 4, 0}, tip = elbow + Vec3{side * 0.5, random.between(8, 13), 0};
        // An arm is ribbed about its own elbow, as angles around the trunk's axis would hardly
        // change across it.
        const Material arm = ribbed(skin, elbow, 7);
        model.curve({{{0, fork, 0}, 3}, {{side * 8, fork, 0}, 3.2}, {elbow, 3.4}, {tip, 3.5}}, arm).blend(1);
    }
    // Drawn last, so having a flower or not leaves the rest of the shape alone.
    if (random.chance(0.5)) addBloom(model, {0, height + 5.5, 1}, 3, cactusBloom);
    return model;
}

Model barrelCactus(int seed, Colour skin) {
    Random random(seed);
    Model model;
    const Vec3 pup = around(9, random.between(-160, -20), 3);
    model.ellipsoid({0, 6, 0}, {6.5, 7.5, 6.5}, ribbed(skin, {}, 11));
    model.ball(pup, 4, ribbed(skin, pup, 8));
    addBloom(model, {0, 14, 0}, 3, cactusBloom);
    return model;
}

Model mushrooms(int seed, Colour cap) {
    Random random(seed);
    Model model;
    addMushroom(model, at({0, 0, -2}).pitched(random.between(-10, 10)).scaled(0.95), cap, 0.35);
    addMushroom(model, at({6, 0, 3}).pitched(-18).scaled(random.between(0.5, 0.7)), cap, 0.35);
    addMushroom(model, at({-5, 0, 4}).pitched(18).scaled(random.between(0.35, 0.55)), cap, 0.35);
    return model;
}

Model giantMushroom(int seed, Colour cap) {
    Random random(seed);
    Model model;
    addMushroom(model, Transform{}.pitched(random.between(-9, 9)).rolled(-10).stretched({3.1, 3.7, 3.1}), cap, 0.4);
    // One sign sets both place and tilt, so the small mushroom leans the opposite way when it
    // changes sides.
    const double side = random.chance(0.5) ? 1 : -1;
    addMushroom(model, at({side * 11, 0, 8}).pitched(side * -20).scaled(1.4), cap, 0.4);
    return model;
}

}  // namespace art::scenery
