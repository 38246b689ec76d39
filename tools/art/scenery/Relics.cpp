/*
 * Builds remains and stone monuments as models. Larger ones are assembled from smaller: skeleton()
 * adds a skull and loose bones to a ribcage, stoneCircle() repeats menhirs, and the pyramid
 * carries a skull. Paired parts of the bones go through bothSides(), and tilted pieces are added
 * while a joint is held in a local variable. spiral() supplies the curves for the ammonite's shell
 * and the menhir's painted sign.
 */
#include "scenery/Relics.h"

#include "base/Random.h"

namespace art::scenery {
namespace {

constexpr Colour hollow = 0x3A2620;

Material oldBone() { return Material(boneColour).mottled(0xE2CFA6, {5, 5, 5}, 0.3).inked(0.8); }

// A spiral in the x-y plane that thickens from its middle outwards.
std::vector<Knot> spiral(Vec3 centre, double radius, double innerThickness, double outerThickness) {
    constexpr int steps = 20;
    std::vector<Knot> knots(steps);
    for (int i = 0; i < steps; ++i) {
        // Runs from 0.05 to 1, so the last knot lies at the full radius. The power of 1.3 widens
        // the gaps outwards, and 19 steps of 42 degrees make 798, a little over two rounds.
        const double along = (i + 1.0) / steps;
        const Vec2 offset = polar(radius * std::pow(along, 1.3), radians(i * 42));
        knots[i] = {centre + Vec3{offset.x, offset.y, 0}, std::lerp(innerThickness, outerThickness, along)};
    }
    return knots;
}

}  // namespace

Model skull() {
    Model model;
    model.ellipsoid({-7, 12, 0}, {12, 11, 10}, oldBone());
    model.box({9, 11, 0}, {13, 5.5, 6.5}, 4.5, oldBone()).blend(5);
    model.bothSides([&](double) {
        model.limb({-9, 21, 5}, {0, 19, 6}, 2.6, 2.2, oldBone()).blend(2);
        model.ball({-4, 15, 9}, 4.6, hollow).cut();
        model.ellipsoid({6.5, 12.5, 7}, {3.6, 2.4, 2.6}, hollow).cut();
        model.ball({18, 14.5, 4}, 1.9, hollow).cut();
        // Adding 0.0 turns the int into a double, which braces would otherwise refuse as a
        // narrowing conversion.
        for (int x = 1; x <= 19; x += 4) model.limb({x + 0.5, 7, 5.2}, {x + 0.0, 1, 5.4}, 1.7, 0.4, 0xFFFBEE);
    });
    return model;
}

Model hornedSkull() {
    Model model;
    model.ellipsoid({-9, 17, 0}, {3, 15, 16}, oldBone());
    // Nine knobs go over the top from just below one side to just below the other. The rim's x
    // becomes z, and 16 * 0.95 = 15.2 follows the ellipsoid's upright radius of 15.
    for (int angle = -10; angle <= 190; angle += 25) {
        const Vec2 rim = polar(16, radians(angle));
        model.ball({-9, 17 + rim.y * 0.95, rim.x}, 2.6, oldBone()).blend(1);
    }
    model.limb({-1, 10, 0}, {16, 4, 0}, 9.5, 4, oldBone());
    model.limb({12, 8, 0}, {15, 15, 0}, 2.4, 0.5, 0xFFFBEE);
    model.bothSides([&](double) {
        model.ball({4, 12, 7}, 3.4, hollow).cut();

        model.curve({{{1, 17, 5}, 2.8}, {{7, 23, 12}, 2.2}, {{12, 34, 15}, 0.5}}, 0xFFFBEE);
    });
    return model;
}

Model bones(int seed) {
    Random random(seed);
    Model model;
    for (int i = 0; i < 2; ++i) {
        // The first bone yaws between -50 and 10 degrees and the second between 25 and 85, so they
        // differ by at least 15 and are never parallel.
        const Transform place = at({i * 5.0, 1.5 + i * 2, i * 2.0}).yawed(i * 75 + random.between(-50, 10));
        const auto lying = model.joint(place.scaled(1 - i * 0.25));
        model.newSolid();
        model.limb({-8, 0, 0}, {8, 0, 0}, 1.5, 1.5, oldBone());
        model.bothSides([&](double) {
            for (const double end : {-8.5, 8.5}) model.ball({end, 0, 1.6}, 2.1, oldBone()).blend(0.8);
        });
    }
    return model;
}

Model ribcage(int seed) {
    Random random(seed);
    Model model;
    const auto lying = model.joint(Transform{}.yawed(-22));
    for (int x = -24; x <= 24; x += 8) {
        // Ribs shrink towards both ends: the size is 1 in the middle and 1 - 576 / 1500 = 0.62 at
        // x = 24.
        const double size = 1 - x * x / 1500.0;
        const Vec3 spine{x + 0.0, 30 * size, 0};
        model.ellipsoid(spine, {4.4, 3, 3}, oldBone());
        model.limb(spine, spine + Vec3{-1.5, 7 * size, 0}, 1.8, 0.8, oldBone()).blend(1);
        model.bothSides([&](double) {
            // One chance in five ends a rib at height 9, short of the ground. It is drawn inside
            // the callback, so each call decides anew.
            const Knot tip{{x + 0.0, random.chance(0.2) ? 9.0 : 0.0, 14 * size}, 1};
            model.curve({{spine, 1.8}, {{x - 1.0, 22 * size, 13 * size}, 2.1}, tip}, oldBone());
        });
    }
    return model;
}

Model skeleton(int seed) {
    Model model = ribcage(seed);
    // The ribcage is already yawed by 22 degrees, so head and tail continue its turned line: 27 *
    // tan 22 = 10.9, close to the tail's first z of -11.
    model.add(skull(), at({46, 0, 17}).yawed(-28).pitched(4));
    const std::vector<Knot> tail = {{{-27, 14, -11}, 3.4}, {{-42, 3, -8}, 3}, {{-55, 2, 6}, 2.4}, {{-46, 1, 22}, 1.4}};
    for (int i = 0; i <= 10; ++i) {
        const Knot vertebra = alongCurve(tail, i / 10.0);
        model.ball(vertebra.position, vertebra.radius, oldBone());
    }
    model.add(bones(seed), at({-8, 0, 27}));
    return model;
}

Model tusk() {
    Model model;
    const Material ivory = Material(0xD9BE8C).faded(0xFFF8E4, {}, {0, 30, 0});
    model.curve({{{}, 5}, {{-5, 16, 0}, 4.4}, {{-2, 32, 0}, 2.9}, {{9, 43, 0}, 0.6}}, ivory);
    return model;
}

Model nest(int seed, Colour spots) {
    Random random(seed);
    Model model;
    model.ellipsoid({0, 1, 0}, {17, 4, 17}, 0x7A5430);
    for (int i = 0; i < 30; ++i) {
        // Since 37 and 360 share no factor, no two of the 30 twigs start at the same angle. The
        // height climbs from 2 to 6.9.
        const double angle = i * 37, height = 2 + i * 0.17;
        const Material twig = Material(mix(0x9A6A38, 0xD9AE62, random.unit())).inked(0.45);
        const Vec3 from = around(random.between(16, 21), angle, height), to = around(18, angle + 50, height + 1);
        model.limb(from, to, 1.5, 1.1, twig);
    }
    for (int i = 0; i < 3; ++i) {
        const auto egg = model.joint(at(around(6.5, 90 + i * 120, 7)).pitched(random.between(-20, 20)));
        model.limb({}, {0, 4.5, 0}, 5.8, 4.4, Material(0xFFF4DC).spotted(spots, 4.5));
    }
    return model;
}

Model ammonite(int seed, const Stone& stone) {
    Model model = boulder(seed, stone);
    // The stripes radiate from the origin, so the spiral has to be centred there.
    const Material shell = Material(0xF0DDB4).patterned(0xC9A070, [](const SurfacePoint& point) {
        return smoothStep(0.3, 0.6, std::sin(std::atan2(point.position.y, point.position.x) * 20));
    });
    const auto leaning = model.joint(at({0, 15, 11}).rolled(-25).pitched(150));
    model.curve(spiral({}, 15, 1.5, 6), shell);
    return model;
}

Model menhir(int seed, const Stone& stone, Colour paint) {
    Random random(seed);
    Model model;
    const auto leaning = model.joint(Transform{}.pitched(random.between(-6, 6)));
    // The foot goes 2 below ground, more than the 7 * sin 6 = 0.7 by which a corner lifts when the
    // stone leans.
    model.plate({}, {{-7, -2}, {7, -2}, {8, 20}, {4, random.between(30, 36)}, {-4, 32}, {-8, 17}}, 7, stone.material());
    model.curve(spiral({0, 17, 3.5}, 6.5, 0.8, 0.9), Material(paint).glowing(0.7)).paint();
    return model;
}

Model stoneCircle(int seed, const Stone& stone, Colour paint) {
    Model model;
    for (const int angle : {40, 140, -5, 185, -55, -125}) {
        // Adding the angle gives the stones different seeds and so different shapes. The two at
        // -55 and -125 are the smaller ones.
        model.add(menhir(seed + angle, stone, paint), at(around(41, angle)).scaled(angle < -10 ? 0.65 : 0.9));
    }
    for (const double side : {-1, 1}) model.box({side * 11, 17, -38}, {5, 19, 5}, 2, stone.material());
    // Its underside at 34.5 sinks 1.5 into the uprights, which end at 36.
    model.box({0, 39, -38}, {21, 4.5, 6.5}, 2.5, stone.material());
    model.rock({0, 2, 0}, {15, 6, 13}, seed, stone.material());
    return model;
}

Model stoneHead(int seed, const Stone& stone, Colour eyes) {
    Model model;
    // Added before the joint, so that the pebbles stay level while the head leans.
    model.add(pebbles(seed, stone), at({-17, 0, 12}));
    const auto leaning = model.joint(Transform{}.yawed(14).pitched(-5).rolled(-8));
    const Material rock = stone.material();
    model.newSolid();
    model.box({0, 24, 0}, {15, 30, 13}, 7, rock);
    model.box({0, 40, 12}, {15, 3.2, 4.5}, 2.5, rock).blend(1.5);
    model.limb({0, 37, 13}, {0, 24, 16}, 2.6, 5.4, rock).blend(1);
    model.box({0, 12, 13}, {10, 4.5, 3.5}, 3, rock).blend(1.5);
    model.box({0, 12.5, 17}, {7.5, 1, 4}, 1, hollow).cut();
    for (const double side : {-1, 1}) {
        model.ellipsoid({side * 8, 32, 13}, {4.4, 3.2, 2.5}, Material(eyes).glowing()).cut();
        model.box({side * 16.5, 28, 0}, {2.5, 10, 4}, 2.4, rock);
    }
    return model;
}

Model stepPyramid(int seed, const Stone& stone) {
    constexpr int steps = 4;
    constexpr double rise = 11;
    Model model;
    const auto turned = model.joint(Transform{}.yawed(24));
    for (int step = 0; step < steps; ++step) {
        const double half = 36 - step * 7.5;
        const Material blocks = stone.material().striped(darker(stone.rock, 0.25), {13, 0, 0}, 0.07);
        model.box({0, (step + 0.5) * rise, 0}, {half, rise / 2, half}, 1.5, blocks);
    }
    for (int stair = 0; stair < 11; ++stair) {
        // Eleven stairs of 4 reach 44, the top of four tiers of 11. Going back 2.7 for 4 up keeps
        // pace with the tiers, which shrink by 7.5 for 11 up.
        model.box({0, stair * 4 + 2.0, 38 - stair * 2.7}, {7, 2, 5}, 0.6,
                  Material(lighter(stone.rock, 0.3)).inked(0.5));
    }
    model.add(skull(), at({0, steps * rise, 0}).yawed(-60).scaled(0.7));
    model.add(pebbles(seed, stone), at({-26, 0, 42}));
    return model;
}

}  // namespace art::scenery
