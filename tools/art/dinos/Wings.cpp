/*
 * Builds what a flyer has for limbs: two wings that beat and two legs that hang tucked under the
 * body. A wing is a chain of joints, the hand inside the arm and the arm inside the trunk, so each
 * part inherits the motion of the one before. Gait chooses webbed or feathered panels for both. As
 * the animal slumps, the beat dies away and the legs draw up.
 */
#include "dinos/Ornaments.h"
#include "dinos/Rig.h"

namespace art::dinos {
namespace {

// A wing is two panels, each with z along its bone and x forward, measured in lengths of the whole wing.
constexpr double armShare = 0.42;

void addWebbedPanel(Rig& rig, const std::vector<Vec2>& outline, Vec3 boneEnd, double boneRadius) {
    const Colour web = rig.anatomy.limbs.web;
    const Material skin = Material(web)
                              .faded(mix(web, rig.hide.skin, 0.6), {-0.25, 0, 0}, {0.12, 0, 0})
                              .patterned(rig.hide.marking.alpha(0.35), [](const SurfacePoint& point) {
                                  // Fans stripes out from a point at x 0.12 on the bone's root,
                                  // one every 0.5 radians. An angle of 0.52 gives 1.04, within
                                  // 0.06 of a whole number, so it is marked; 0.6 gives 1.2 and is
                                  // not.
                                  const double ray = std::atan2(point.position.z, 0.12 - point.position.x) / 0.5;
                                  return std::abs(ray - std::round(ray)) < 0.06 ? 1 : 0;
                              });
    rig.model.plate(Transform{}.rolled(90), outline, 0.035, skin.glowing(0.35));
    rig.model.limb({}, boneEnd, boneRadius, boneRadius * 0.55, rig.hide.skin).blend(0.02);
}

void addFeatheredPanel(Rig& rig, double span, double fan, int count) {
    for (int n = 0; n < count; ++n) {
        const double t = (n + 0.5) / count;
        // Each quill sits 0.004 above the last, so that overlapping vanes do not share a plane.
        const Transform quill = at({0.02, 0.004 * n, span * t}).yawed(90 + fan * t).rolled(-90);
        addFeather(rig.model, quill, 0.4 + fan * t * 0.002, 0.085, rig.anatomy.limbs.web, rig.hide.marking);
    }
    // Covers the quills' roots, and runs past both ends of the span to close the gap at the
    // joints.
    rig.model.ellipsoid({-0.04, 0.01, span * 0.5}, {0.15, 0.06, span * 0.72}, rig.hide.skin);
}

void addWing(Rig& rig) {
    const Anatomy& anatomy = rig.anatomy;
    Model& model = rig.model;
    const bool feathered = anatomy.limbs.gait == Gait::featherWings;
    const double aloft = 1 - rig.pose.slump;
    const Vec3 shoulder = anatomy.chest.position + Vec3{0, 0.35, 0.7} * anatomy.chest.radius;
    // The scale comes last, so the shoulder is placed in the trunk's units and everything inside
    // the arm is in wing lengths.
    const auto inArm = model.joint(at(shoulder)
                                       .rolled(-40 * rig.swing() - 4 * aloft + 14 * rig.pose.slump)
                                       .pitched(6 * aloft)
                                       .yawed(-12 * rig.pose.slump)
                                       .scaled(anatomy.limbs.reach));
    model.newSolid();
    if (feathered) {
        addFeatheredPanel(rig, armShare, 14, 3);
    } else {
        addWebbedPanel(rig, {{0, 0}, {0.08, armShare}, {-0.42, armShare + 0.02}, {-0.37, 0.22}, {-0.46, -0.05}},
                       {0.08, 0, armShare}, 0.075);
    }
    // The hand hinges at the end of the arm's bone and beats 0.2 of a cycle late, so the wing
    // bends as it flaps.
    const auto inHand = model.joint(at({feathered ? 0 : 0.08, 0, armShare}).rolled(10 * aloft - 30 * rig.swing(0.2)));
    if (feathered) {
        addFeatheredPanel(rig, 0.24, 88, 5);
    } else {
        addWebbedPanel(rig, {{0, 0}, {-0.2, 0.62}, {-0.27, 0.42}, {-0.39, 0.33}, {-0.4, 0.15}, {-0.5, 0}},
                       {-0.2, 0, 0.62}, 0.048);
    }
    model.limb({0.04, 0, 0}, {0.17, 0, 0.03}, 0.035, 0.008, ivory);
}

void addTuckedLeg(Rig& rig) {
    const Knot& hip = rig.anatomy.hip;
    const Vec3 top = hip.position + Vec3{0, -0.5, 0.55} * hip.radius;
    // The foot hangs 4.5 below the top of the leg in flight and comes level with it at full slump.
    const Vec3 foot = top + Vec3{-5, -4.5 * (1 - rig.pose.slump) + rig.swing(0.3), 1};
    const Colour scales = rig.anatomy.face.beak.value_or(0xFFC23C);
    rig.model.limb(top, mix(top, foot, 0.5), rig.anatomy.limbs.hind, 1.4, rig.hide.skin).blend(1);
    rig.model.limb(mix(top, foot, 0.5), foot, 1.1, 1.1, scales);
    for (const double toe : {-1.3, 0.0, 1.3})
        rig.model.limb(foot, foot + Vec3{toe * 1.5 - 1, -2.8 - toe * 0.5, toe * 0.6}, 1, 0.5, scales).blend(0.3);
}

}  // namespace

void addWings(Rig& rig) {
    const auto inTrunk = rig.model.joint(rig.trunk);
    // The legs go first because addWing starts a new solid, and the thighs have to blend with the
    // body.
    rig.model.bothSides([&](double) { addTuckedLeg(rig); });
    rig.model.bothSides([&](double) { addWing(rig); });
}

}  // namespace art::dinos
