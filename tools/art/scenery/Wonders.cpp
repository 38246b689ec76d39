/*
 * Builds four large set pieces: a mammoth in ice, a geyser, broken pillars and a hatched egg. The
 * geyser and the pillars vary with a seed, while the other two are fixed but for the egg's spot
 * colour. Parts that should not melt into one another, such as fur and ice or rock and steam, are
 * kept in separate solids.
 */
#include "scenery/Wonders.h"

#include "base/Random.h"
#include "scenery/Relics.h"

namespace art::scenery {
namespace {

constexpr Colour ice = 0x9CDCF4;

Model mammoth() {
    const Material fur = Material(0x9C7468).mottled(0x80605C, {2, 9, 2}).belly(0xF4FAFF, 0.78, {0, 1, 0});
    Model model;
    model.ellipsoid({-6, 28, 0}, {24, 19, 16}, fur);
    model.ball({16, 38, 0}, 13.5, fur).blend(5);
    model.curve({{{24, 35, 0}, 7}, {{32, 24, 0}, 4.6}, {{33, 12, 0}, 3.4}, {{40, 11, 0}, 2.6}}, fur).blend(3);
    // Legs, ears, eyes and tusks are written once, for the +z side, and bothSides supplies the
    // other.
    model.bothSides([&](double) {
        for (const double x : {-19, 7}) model.limb({x, 22, 9}, {x, 3, 9}, 8, 6.5, fur).blend(3);
        model.ellipsoid({9, 37, 13}, {5.5, 8, 2.4}, 0x80605C);
        model.limb({20, 41, 11}, {24, 40.5, 9.5}, 0.9, 0.9, inkColour);
        model.curve({{{23, 29, 7}, 3}, {{33, 21, 13}, 2.8}, {{45, 25, 14}, 2}, {{47, 37, 10}, 0.6}}, boneColour);
    });
    return model;
}

}  // namespace

Model frozenMammoth() {
    Model model;
    model.add(mammoth(), Transform{}.yawed(-28));
    const Material glacier = Material(ice).belly(0xF4FAFF, 0.7, {0, 1, 0}).glowing(0.35).glossy().inked(0.6);
    // The ice starts a new solid so that it doesn't join the fur. The larger block is centred at x
    // = -20, over the hindquarters, which leaves the head clear.
    model.newSolid();
    model.rock({-20, 18, -6}, {22, 36, 23}, 4, glacier);
    model.rock({-5, 4, 12}, {19, 17, 13}, 7, glacier);
    model.add(crystals(1, ice), at({-36, 0, 12}));
    model.add(crystals(2, ice), at({14, 0, 20}).scaled(0.6));
    return model;
}

Model geyser(int seed) {
    Random random(seed);
    Model model;
    const Material sinter = Material(0xD8B888).mottled(0xE8C850, {8, 3, 8}).inked(0.7);
    for (int terrace = 0; terrace < 3; ++terrace) {
        const double radius = 25 - terrace * 7, foot = terrace * 5;
        for (int i = 0; i < 9; ++i) {
            const double size = random.between(5.5, 7.5);
            model.ellipsoid(around(radius - 4, i * 40 + terrace * 15, foot + 2), {size, 4.5, size}, sinter).blend(1.5);
        }
    }
    model.newSolid();
    const Material steam = Material(0x9CE0E8).faded(0xFFFFFF, {0, 14, 0}, {0, 48, 0}).glowing(0.45).inked(0.4);
    model.limb({0, 12, 0}, {0, 48, 0}, 3, 6, steam);
    for (int i = 0; i < 12; ++i) {
        // Steps of 137.5 degrees, close to the golden angle, spread the puffs without lining them
        // up. They sink as they move out: the last is 13.9 from the axis at a height of 45.7,
        // against 4 and 60 for the first.
        model.ball(around(4 + i * 0.9, i * 137.5, 60 - i * 1.3), random.between(5, 7.5), steam).blend(0.6);
    }
    return model;
}

Model ruinedPillars(int seed) {
    constexpr double drumHeight = 11;
    const Stone pale{0xF0D4A4, 0xFAE6B8, 0.3};
    const Material carved = pale.material().striped(0x58A8A0, {0, 2 * drumHeight, 0}, 0.12);
    Random random(seed);
    Model model;
    for (const auto [x, drums] : {Vec2{-26, 4}, Vec2{2, 4}, Vec2{30, 2}}) {
        model.box({x, 2, 0}, {10, 3, 10}, 1, pale.material());
        for (int drum = 0; drum < drums; ++drum) {
            const Vec3 foot{x + random.between(-1, 1), 5 + drum * drumHeight, 0};
            model.cone(foot, foot + Vec3{0, drumHeight, 0}, 7, 6.6, carved, 1.2);
        }
    }
    // The lintel rests on the two tall pillars, whose tops are at 5 + 4 * 11 = 49. Its underside
    // is at 48.5, so a change to the drum height or count must move it too.
    model.box({-13, 53, 0}, {27, 4.5, 8}, 1.5, pale.material());
    model.cone({8, 6, 24}, {24, 6, 17}, 6.5, 6.5, pale.material(), 1.2);
    model.add(pebbles(seed, pale), at({-20, 0, 17}));
    return model;
}

Model brokenEgg(Colour spots) {
    const Material shell = Material(0xFFF0D4).spotted(spots, 10);
    Model model;
    {
        const auto tilted = model.joint(at({0, 18, 0}).pitched(-12).rolled(12));
        model.ellipsoid({}, {20, 26, 20}, shell);
        // Two units less on every radius leaves a shell about 2 thick, which the loose shards
        // match.
        model.ellipsoid({}, {18, 24, 18}, 0xD8A880).cut();
        for (int i = 0; i < 9; ++i) {
            // Boxes turned by 45 degrees point a corner downwards, and alternate ones sit 5 units
            // lower, which leaves a jagged rim. Together they take off the top of the egg.
            const auto notch = model.joint(Transform{}.yawed(i * 40).moved({14, 21.0 - i % 2 * 5, 0}).rolled(45));
            model.box({}, {15, 12, 12}, 0, 0xFFF8E8).cut();
        }
    }
    // The block above has ended the tilt, so the shards are placed from level ground.
    model.newSolid();
    for (const double x : {-24, 22}) {
        model.plate(at({x, 2, 14}).yawed(x * 3).rolled(70), {{-7, -4}, {0, -2}, {6, -5}, {5, 4}, {-3, 6}}, 2, shell);
    }
    return model;
}

}  // namespace art::scenery
