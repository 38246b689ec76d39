// Heaps that nobody built, each on a mound of its own stuff.
#include <array>

#include "buildings/Design.h"
#include "buildings/Kit.h"
#include "people/Gear.h"

namespace art {
namespace {

using namespace kit;

void addMound(Model& model, const Material& material, double height) {
    model.newSolid();
    model.ellipsoid({}, {20, height, 18}, material);
    for (int lump = 0; lump < 9; ++lump) {
        // Sizes repeat as 6, 7, 8, since lump * 7 % 3 runs 0, 1, 2. It keeps the edge uneven but
        // the same in every picture.
        const double size = 6 + lump * 7 % 3;
        // Nine lumps at 40 degree steps close the ring round the mound's edge, and the blend melts
        // them into it.
        model.ellipsoid(around(19, lump * 40 + 8), {size, size * 0.7, size}, material).blend(2);
    }
}

Model freezingPile(Frame frame) {
    struct Shard {
        Vec3 foot;
        double lean, height, radius;
    };
    // Leans take the opposite sign to x, so the shards spread outwards from the tallest, which is
    // nearly upright.
    constexpr std::array<Shard, 8> shards{{{{0, 4, -3}, -3, 56, 9},
                                           {{-8, 4, -3}, 20, 42, 7},
                                           {{8, 4, -4}, -24, 45, 7},
                                           {{-13, 3, 4}, 42, 25, 5},
                                           {{13, 3, 5}, -46, 24, 5},
                                           {{-5, 4, 9}, 12, 25, 5.5},
                                           {{6, 3, 12}, -18, 19, 4.6},
                                           {{-14, 2, 14}, 28, 13, 3.4}}};
    Model model;
    addMound(model, Material(0xEAF7FF).glowing(0.35), 10);
    // A gleam climbs the ice.
    const double gleam = 8 + 48 * frame.phase();
    const Material ice =
        Material(0x2F9BEA)
            .faded(0xB5F2FF, {0, 4, 0}, {0, 48, 0})
            .patterned(Colour(0xFFFFFF).alpha(0.55),
                       [gleam](const SurfacePoint& point) {
                           // A slanted band 4.8 high. With the gleam at 32 it covers heights 29.6
                           // to 34.4 at x = 0, and lies 6 higher at x = 10.
                           return std::abs(point.position.y - point.position.x * 0.6 - gleam) < 2.4 ? 1 : 0;
                       })
            .glowing(0.2)
            .glossy()
            .inked(0.75);
    for (const Shard& shard : shards)
        crystal(model, at(shard.foot).pitched(shard.lean).yawed(18 + shard.lean), shard.height, shard.radius, ice);
    // The remainder scatters the heights without chance: 36, 53, 45 and 37 from left to right.
    // Staggered waves keep the flakes from twinkling together.
    for (int flake = 0; flake < 4; ++flake)
        sparkle(model, {-21.0 + flake * 14, 36.0 + flake * 17 % 25, 14}, 2.8 + 1.8 * frame.wave(flake * 0.3));
    return model;
}

Model wildRoot(Frame frame) {
    // One value of each for every picture number in `corruptPiles`. `rear` drives the tendrils and
    // the trunk's height, `rage` the eyes and mouth.
    const double rear = frame.key({1, 0.75, 1.4, 1.3, 1.1}), rage = frame.key({0, 0.3, 1, 0.8, 0.3});
    const Material bark = Material(0x9A6636).mottled(0x6E4426, {1.8, 12, 1.8}, 0.36);
    Model model;
    addMound(model, Material(0x6B4A2E).mottled(0x5FA83A, {6, 6, 6}, 0.5), 7);
    for (const double side : {-1, 1}) {
        tendril(model, at({side * 13, 2, -5}).stretched({side, 1, 1}).scaled(1.15), rear);
        tendril(model, at({side * 13, 1, 13}).stretched({side, 1, 1}).pitched(-18).scaled(0.68), rear);
    }
    // The trunk takes only 0.3 of the movement: a rear of 1.4 makes it 1.12 times as tall. Made
    // after the mound and tendrils, this joint carries just the trunk, branches, face and leaves.
    const auto trunk = model.joint(Transform{}.stretched({1, 0.7 + 0.3 * rear, 1}));
    model.newSolid();
    model.curve({{{0, 2, 0}, 13.5}, {{-1, 17, 0}, 11.5}, {{0, 31, 0}, 11.5}}, bark);
    for (int branch = -1; branch <= 1; ++branch)
        model
            .curve({{{branch * 5.0, 34, -1}, 5},
                    {{branch * 10.0 + 1, 45, -2}, 3.4},
                    {{branch * 9.0 - 2, 54.0 - 3 * std::abs(branch), -2}, 1.2}},
                   bark)
            .blend(2);
    const Material glare = Material(mix(0xD8F53C, 0xFFFFC0, rage)).glowing();
    // A dark socket, then a smaller glowing streak inside it that thickens from 2 to 2.5 at its
    // outer end with full rage.
    for (const double side : {-1, 1}) {
        model.limb({side * 3.2, 28.5, 11.4}, {side * 6.6, 30.6, 9.6}, 2.6, 3.6, hollow).paint();
        model.limb({side * 3.6, 28.6, 11}, {side * 6.2, 30.2, 9.6}, 1.1, 2 + 0.5 * rage, glare).paint();
    }
    const double gape = 2 + 4 * rage;
    // The jagged upper lip is fixed and only the lower points drop, from about 2 to 6, as rage
    // grows. The stretch of 20 in z makes the thin plate deep enough for its paint to reach the
    // trunk's curved front.
    model
        .plate(at({0, 20, 10}).stretched({1, 1, 20}),
               {{-7, 2},
                {-3.5, 0},
                {-1.5, 2},
                {1, 0},
                {3.5, 2},
                {7, 1.5},
                {4.5, -gape},
                {2, 1 - gape},
                {-0.5, -1 - gape},
                {-4.5, -gape}},
               0.5, hollow)
        .paint();
    // Set by hand near the branch tips at x = -11, -2 and 7, so they have to be moved along with
    // the branches.
    for (const Vec3 sprig : {Vec3{-11, 49, 0}, Vec3{-2, 54, 0}, Vec3{8, 49, 0}}) {
        const auto leaves = model.joint(at(sprig).rolled(35));
        rosette(model, 0, 8, leafGreen, 5);
    }
    return model;
}

void addFly(Model& model, Vec3 centre) {
    model.newSolid();
    model.ellipsoid(centre, {1.7, 1.3, 1.3}, Material(0x2E2A38).inked(0.4));
    for (const double side : {-1, 1})
        model.ball(centre + Vec3{side * 1.3, 1.9, 0}, 1.1, Material(0xEAF7FF).glowing().inked(0.3));
}

void addFume(Model& model, Vec3 foot, double phase) {
    constexpr int knotCount = 6;
    std::vector<Knot> knots;
    knots.reserve(knotCount);
    // The sway depends on height less time, so the wiggle climbs, and a full phase brings it back
    // to where it began. The radius goes from 0.5 at the foot to about 1.6 in the middle and back
    // to 0.5 at the top.
    for (int knot = 0; knot < knotCount; ++knot)
        knots.push_back({foot + Vec3{2.2 * std::sin(radians(knot * 100 - 360 * phase)), knot * 3.8, 0},
                         0.5 + 1.2 * std::sin(radians(knot * 36))});
    model.newSolid();
    model.curve(knots, Material(0xC2DB4A).glowing(0.8).inked(0.35));
}

Model rottenMeat(Frame frame) {
    const Material flesh = Material(0xC9566E).mottled(0x8FA845, {5, 5, 5}, 0.3).spotted(0x5E7A2E, 4, 0.22).glossy(0.5);
    Model model;
    addMound(model, Material(0x7C5A86).mottled(0x9DBB3C, {7, 7, 7}, 0.4).glossy(0.5), 10);
    // The ribs get shorter towards the front: 27, 21 and 15.
    for (int rib = 0; rib < 3; ++rib)
        tusk(model, at({-15.0 - rib * 2, 4, -9.0 + rib * 8}).stretched({-1, 1, 1}), 27 - rib * 6);
    {
        const auto haunch = model.joint(at({-3, 22, 0}).pitched(-48).rolled(-38));
        model.newSolid();
        model.curve({{{0, -4, 0}, 14}, {{0, 5, 0}, 11.5}, {{0, 14, 0}, 5.5}}, flesh);
        const Material cutFace = Material(0xF08A98).patterned(0xFFE6D0, [](const SurfacePoint& point) {
            // Distance from the haunch's long axis: pale bone within 3.2, a pale rim of fat beyond
            // 10.4 and pink flesh between.
            const double fromBone = std::hypot(point.position.x, point.position.z);
            return fromBone < 3.2 || fromBone > 10.4 ? 1 : 0;
        });
        // Slices the thick end flat at y = -8, and the new surface takes the cut face's material.
        model.box({0, -18, 0}, {16, 10, 16}, 0, cutFace.glowing(0.5)).cut();
        model.add(gear::bone(27), at({0, 15, 0}).yawed(-20));
    }
    model.add(gear::meat(0xA8606A), at({9, 6, 17}).pitched(-62).scaled(1.15));
    skull(model, at({-12, 8, 19}).pitched(14).scaled(0.9));
    for (int fume = 0; fume < 3; ++fume) {
        addFume(model, {-17 + fume * 10.0, 38.0 + fume % 2 * 6, -4}, frame.phase(fume * 0.3));
        // Each fly makes one whole turn in a cycle, so the loop has no jump. They start 130
        // degrees apart, on wider and higher rings in turn.
        addFly(model, around(17 + fume * 2, 360 * frame.phase() + fume * 130, 36 + fume * 7));
    }
    return model;
}

}  // namespace

std::vector<Design> corruptPiles() {
    return {
        {TowerKey::corrupt_ice, {{freezingPile, "corrupt_ice_tower_", {7, 9, 11, 12}}}},
        {TowerKey::corrupt_root, {{wildRoot, "wild_root_tower_", {1, 4, 7, 10, 13}}}},
        {TowerKey::corrupt_armor, {{rottenMeat, "rotten_death_meat_tower_", {5, 7, 10, 12, 13}}}},
    };
}

}  // namespace art
