/*
 * Builds two models, a roaring head on its neck and a clawed forearm, from ellipsoids, boxes and
 * curves that blend into or cut one another. roaringRexBust gathers skull, jaw, throat, eyes and
 * teeth inside one tilted joint and adds the neck once that joint has ended. A joint lasts as long
 * as the local variable holding it, so braces and loop bodies decide which parts turn together.
 * Skin colours come from the roster's hide.
 */
#include "screens/scenes/CoverRex.h"

#include "dinos/Roster.h"

namespace art {
namespace {

constexpr Colour gum = 0xD8405C, throat = 0x5A1028, tongue = 0xFA6E88, spine = 0x7E1F2B, pupil = 0x1F1014;

dinos::Hide rexHide() { return dinos::motherRex().hide; }

Material scaly() {
    const dinos::Hide hide = rexHide();
    return Material(hide.skin)
        .mottled(mix(hide.skin, hide.marking, 0.22), {5, 4, 4}, 0.35)
        .spotted(mix(hide.skin, hide.marking, 0.42), 2.3, 0.25);
}

Material ivory() { return Material(0xFFFBEA).glowing(0.3).glossy(0.5); }

// The right half of a jaw's rim, from the chin back to the corner of the mouth.
std::vector<Knot> jawRim(double length, double halfWidth, double y, double radius) {
    // One side of the mouth, with z from 0 outwards; callers mirror it through bothSides. Lips and
    // gums share the curve at different sizes: the upper lip uses 20.8 and 5.9, the upper gum 20.4
    // and 5.5, so the gum sits 0.4 further in.
    return {{{length, y, 0}, radius},
            {{length - 1.1, y, halfWidth * 0.62}, radius},
            {{length - 5, y - 0.3, halfWidth * 0.95}, radius},
            {{length - 11, y - 0.2, halfWidth * 1.04}, radius},
            {{3, y + 0.4, halfWidth * 1.16}, radius}};
}

// Teeth of these lengths along a gum; a negative length hangs down.
void addTeeth(Model& model, const std::vector<Knot>& rim, const std::vector<double>& lengths) {
    model.newSolid();
    model.curve(rim, Material(gum).glowing(0.3).inked(0.5));
    // Puts the first tooth 1.3 along from the chin. With its mirror image that leaves about 2.6
    // between the two front teeth, close to the 2.75 between later ones.
    double travelled = -1.3;
    double along = 0;
    for (const double size : lengths) {
        // Sums real distance in small steps, because equal steps of the parameter need not be
        // equal lengths. Seven teeth need about 1.3 + 6 × 2.75 = 17.8 of rim; on a shorter one,
        // along stops near 1 and the remaining teeth pile up at the end.
        for (; travelled < 0 && along < 1; along += 0.005) {
            travelled += length(alongCurve(rim, along + 0.005).position - alongCurve(rim, along).position);
        }
        const Vec3 root = alongCurve(rim, along).position;
        const double girth = 0.55 + 0.15 * std::abs(size);
        model.curve({{root, girth * 0.85},
                     {root + Vec3{0.15, size * 0.42, 0.2}, girth * 0.9},
                     {root + Vec3{-0.5, size, 0}, 0.1}},
                    ivory());
        travelled = -2.75;
    }
}

void addEye(Model& model) {
    const auto disc = [](Vec2 centre, Vec2 radii) {
        // Captured by value, since the returned function outlives centre and radii. It gives 1
        // inside the ellipse, 0 outside and a thin soft edge between, and ignores z.
        return [=](const SurfacePoint& point) {
            return smoothStep(
                1.03, 0.97,
                std::hypot((point.position.x - centre.x) / radii.x, (point.position.y - centre.y) / radii.y));
        };
    };
    const Material eye = Material(0xFFFBE8)
                             .patterned(0xE07A10, disc({0.2, -0.05}, {0.68, 0.7}))
                             .patterned(0xFFCE24, disc({0.2, -0.1}, {0.57, 0.57}))
                             .patterned(pupil, disc({0.25, -0.02}, {0.25, 0.48}))
                             .patterned(0xFFFFFF, disc({0.44, 0.1}, {0.15, 0.15}));
    model.newSolid();
    const auto inEye = model.joint(at({3.4, 4.3, 6.9}).yawed(26).rolled(-14).scaled(3.1));
    model.ellipsoid({}, {1.08, 1, 0.62}, eye.glowing(0.8).inked(1.2));
    model.curve(
        {{{1.5, -0.15, 0.2}, 0.2}, {{0.35, 0.72, 0.5}, 0.42}, {{-0.9, 1.35, 0.2}, 0.4}, {{-1.7, 1.5, -0.4}, 0.18}},
        rexHide().marking);
    for (const double rise : {-0.1, 0.3})
        model.limb({-0.95, 0.2 + rise / 2, 0.35}, {-1.65, 0.3 + rise, 0.6}, 0.11, 0.02, Material(pupil).inked(0));
}

void addSkull(Model& model) {
    // Stripes over the top of the head, which narrow towards the sides: a sine is at most 1, so
    // they end where 0.055 z² passes 0.9, about 4 from the middle. The limit on x keeps the snout
    // plain.
    const Material skin = scaly().patterned(rexHide().marking, [](const SurfacePoint& point) {
        const Vec3 p = point.position;
        return p.x < 15 ? smoothStep(0, 0.05, std::sin(p.x * 1.35) - 0.1 - 0.055 * p.z * p.z) * smoothStep(2, 2.2, p.y)
                        : 0;
    });
    model.ellipsoid({0, 1.6, 0}, {10, 8.6, 8.4}, skin);
    model.box({12, -0.4, 0}, {9.6, 3.9, 6.2}, 3.8, skin).blend(3);
    model.limb({4, 3.6, 0}, {16.5, 2, 0}, 4.8, 4.3, skin).blend(2.5);
    model.bothSides([&](double) {
        model.ellipsoid({-2.5, -3.4, 5.6}, {5.6, 5.8, 4}, skin).blend(1.6);
        model.curve(jawRim(20.8, 5.9, -3.2, 1.35), skin).blend(1);
        model.ellipsoid({17.6, 4.2, 3}, {3, 2.3, 2.2}, skin).blend(0.9);
    });
    model.bothSides([&](double) {
        model.ellipsoid({19.1, 4.3, 4.2}, {1.5, 1.1, 1.3}, Material(0x481020).glowing(0.6)).cut().blend(0.3);
        model.ellipsoid({3.2, 4, 7.2}, {4.4, 4, 3}, mix(rexHide().skin, rexHide().marking, 0.7)).paint();
    });
    model.ellipsoid({11, -4.6, 0}, {9.4, 2, 5}, Material(darker(gum, 0.35)).striped(throat, {2, 0, 0})).cut();
}

void addLowerJaw(Model& model) {
    const Material skin = scaly().belly(rexHide().belly, 0.15, {0.2, -1, 0});
    model.newSolid();
    // The head's joint already tilts up by 15, so the jaw hangs at 15 − 41 = −26 in the bust's
    // frame. Its teeth and tongue are added while the hinge holds, so they open with it.
    const auto hinge = model.joint(at({-2, -5, 0}).pitched(-41));
    model.box({12, -1.6, 0}, {10, 2.4, 5.6}, 2.3, skin);
    model.ellipsoid({4, -2.6, 0}, {8, 4.6, 7}, skin).blend(3);
    model.ellipsoid({18, -2.8, 0}, {4, 2.6, 4.2}, skin).blend(2);
    model.ellipsoid({11, 1.6, 0}, {10, 2.6, 4.8}, Material(throat).glowing(0.4)).cut();
    model.bothSides([&](double) { addTeeth(model, jawRim(20.8, 4.7, 0.7, 0.8), {2.6, 3.9, 2.8, 3.1, 2.5, 2.1}); });
    model.newSolid();
    const auto flattened = model.joint(Transform{}.stretched({1, 1, 1.7}));
    const Material wet = Material(tongue).faded(throat, {11, 0, 0}, {1, 0, 0}).glowing(0.35).glossy();
    model.curve({{{1, 0.5, 0}, 2}, {{8, 2.6, 0}, 1.9}, {{13, 2.4, 0}, 1.6}, {{17, 5, 0}, 0.9}}, wet);
}

void addNeck(Model& model) {
    const dinos::Hide hide = rexHide();
    const Material skin =
        scaly()
            .belly(hide.belly, 0.62, {1, -0.3, 0})
            .patterned(darker(hide.belly, 0.22), [](const SurfacePoint& point) {
                // Thin lines across the throat, about 2.9 apart in y (2π / 2.2), just where the
                // surface faces forward.
                return smoothStep(0.93, 0.96, std::sin(point.position.y * 2.2)) * smoothStep(0.66, 0.7, point.normal.x);
            });
    model.curve({{{-4, -1, 0}, 8.2}, {{-9, -12, 0}, 9.4}, {{-10, -24, 0}, 11.5}, {{-12, -36, 0}, 14}}, skin).blend(2);
    for (int index = 0; index < 4; ++index) {
        // Turning before moving sets the roots on an arc of radius 11 about (-5, -3), at angles
        // 42, 66, 90 and 114.
        const Transform root = at({-5, -3, 0}).pitched(42 + 24 * index).moved({0, 11, 0});
        model.limb(root.position, root.point({-1.6, 6.4, 0}), 2.6, 0.3, spine);
    }
}

}  // namespace

Model roaringRexBust() {
    Model model;
    {
        // The braces end this joint before the neck is added, which would otherwise tilt with the
        // head.
        const auto raised = model.joint(Transform{}.pitched(15));
        addSkull(model);
        addLowerJaw(model);
        model.newSolid();
        model.ellipsoid({2.4, -6.6, 0}, {5, 6, 5.6}, Material(throat).belly(0x2C0816, 0.55, {1, -0.3, 0}).glowing(0.7));
        model.bothSides([&](double) {
            addEye(model);
            addTeeth(model, jawRim(20.4, 5.5, -4.3, 0.85), {-3.2, -5, -3.5, -4.2, -3.3, -2.9, -2.3});
            model.curve({{{-2, 7.6, 3.6}, 2.6}, {{-2.6, 11.2, 4.2}, 1.7}, {{-5, 14, 4.4}, 0.3}}, rexHide().marking);
        });
    }
    model.newSolid();
    addNeck(model);
    return model;
}

Model rexClaw() {
    const Material skin = scaly().belly(rexHide().belly, 0.7);
    Model model;
    model.curve({{{-30, -6, 0}, 8}, {{-14, -1, 0}, 6}, {{-2, 1, 0}, 4.8}}, skin);
    model.ellipsoid({1, 2, 0}, {6.4, 4.4, 6.4}, skin).blend(3);
    for (const double spread : {-44, 0, 44}) {
        // Ends with each pass, so the fingers stand at −44, 0 and 44 instead of adding up their
        // turns.
        const auto finger = model.joint(at({1, 2, 0}).yawed(spread));
        model.curve({{{2, 0.5, 0}, 3}, {{7.5, 3.2, 0}, 2.9}, {{11.4, 2, 0}, 2.6}}, skin).blend(0.8);
        model.curve({{{12, 1.7, 0}, 2.15}, {{15.8, -0.6, 0}, 1.5}, {{16.8, -5.6, 0}, 0.12}}, ivory());
    }
    return model;
}

}  // namespace art
