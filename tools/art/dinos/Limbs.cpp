/*
 * Draws an animal's limbs and places its shoulders and hands. addLimbs gives flying animals to
 * addWings and otherwise picks the limbs by gait, once for each side. Inside bothSides a limb is
 * built at positive z whichever side it is for, and the mirroring puts it in place. Legs are
 * worked out from both ends: the foot follows the stride, the top follows the posed trunk, and the
 * knee is fitted between them.
 */
#include <array>

#include "dinos/Rig.h"

namespace art::dinos {
namespace {

Material clawMaterial() { return Material(ivory).glowing(0.3).inked(0.7); }

// Legs darken towards the feet, which sets them off from the body behind, and have three dabs on the haunch.
Material legMaterial(const Rig& rig, Vec3 haunch, double radius) {
    const auto dabs = [haunch, radius](const SurfacePoint& point) {
        const Vec3 p = (point.position - haunch) / radius;
        // The signed distance to the nearest of three circles, in units of the leg's radius. The
        // edges given to smoothStep below are reversed so that the inside yields 1.
        const double off = std::min({std::hypot(p.x + 0.3, p.y - 0.1) - 0.2, std::hypot(p.x - 0.2, p.y) - 0.15,
                                     std::hypot(p.x + 0.08, p.y + 0.36) - 0.12});
        return p.z > 0 ? smoothStep(0.01, -0.01, off) : 0;
    };
    return Material(rig.hide.skin)
        .faded(mix(rig.hide.skin, darker(rig.hide.marking, 0.1), 0.45), {0, haunch.y * 0.7, 0}, {})
        .patterned(rig.hide.marking.alpha(0.55), dabs)
        .glossy(rig.hide.gloss);
}

// The sole of a foot whose leg hangs from `joint`, `lag` cycles behind the first. It slides back along the ground and
// swings forward through the air; in a fall it shoots out by `sprawl`.
Transform footFrame(const Rig& rig, Vec3 joint, double lag, Vec3 sprawl) {
    const double stride = rig.anatomy.limbs.stride, slump = rig.pose.slump;
    // Lift is the swing a quarter cycle later, negated and cut at zero, so the foot is in the air
    // for the half cycle in which it moves forward and at height 0 while it slides back.
    const double lift = std::max(-rig.swing(lag + 0.25), 0.0), ahead = rig.swing(lag);
    // The toes droop most after take-off and level out before landing: with lift 0.7, ahead -0.7
    // gives -22 degrees and ahead 0.7 about -0.4.
    const double tilt = lift * (ahead * 22 - 16);
    const Vec3 place{joint.x + stride * ahead, lift * (stride * 0.5 + 1.5), joint.z};
    return at(place + sprawl * slump).yawed(-8 - slump * (sprawl.x > 0 ? 30 : 115)).pitched(tilt + slump * 18);
}

void addToes(Rig& rig, const Transform& foot, double radius, const Material& skin) {
    constexpr std::array splays{-32.0, 0.0, 32.0};
    // Points taken through this frame are in units of radius, but the widths passed to limb are
    // not, so they carry radius themselves. The sickle claw is drawn inside the frame and its
    // widths are plain fractions.
    const Transform sized = foot.scaled(radius);
    for (const double splay : splays) {
        const Transform toe = sized.yawed(splay);
        rig.model.limb(toe.point({0, 0.42, 0}), toe.point({0.85, 0.3, 0}), radius * 0.42, radius * 0.3, skin)
            .blend(0.3);
    }
    for (const double splay : splays) {
        const Transform toe = sized.yawed(splay);
        rig.model.limb(toe.point({1, 0.32, 0}), toe.point({1.45, 0.1, 0}), radius * 0.21, 0.2, clawMaterial());
    }
    if (!rig.anatomy.limbs.sickle) return;
    const auto inFoot = rig.model.joint(sized);
    rig.model.curve({{{0.55, 0.6, 0}, 0.24}, {{1, 1.22, 0}, 0.18}, {{1.6, 1.08, 0}, 0.04}}, clawMaterial());
}

void addRunningLeg(Rig& rig, double side) {
    const Anatomy& anatomy = rig.anatomy;
    const double radius = anatomy.limbs.hind;
    const Vec3 rest = anatomy.hip.position + Vec3{0.5, -anatomy.hip.radius * 0.25, anatomy.hip.radius * 0.68};
    // The trunk poses the real body, so the point is flipped to its true side, posed, and flipped
    // back.
    const Vec3 hip = times(rig.trunk.point(times(rest, {1, 1, side})), {1, 1, side});
    const Transform foot = footFrame(rig, rest + Vec3{1, 0, 0.8}, side > 0 ? 0 : 0.5, {-rest.y * 0.6, 0, radius * 1.1});
    const Vec3 ankle = foot.point({-radius * 0.1, radius * 0.55, 0});
    // The knee juts out by what the leg has to spare: with rest.y 18.1 and 14 from hip to ankle,
    // sqrt(262 - 196) is 8.1 and the knee moves 3.4 forward. The floor of 4 keeps a slight bend,
    // and a real root, when the leg is overstretched.
    const double slack = std::sqrt(std::max(rest.y * rest.y * 0.8 - dot(hip - ankle, hip - ankle), 4.0));
    const Vec3 knee = mix(hip, ankle, 0.45) + Vec3{slack * 0.42, 0, radius * 0.12};
    const Material skin = legMaterial(rig, hip, radius);
    rig.model.newSolid();
    rig.model.limb(hip, knee, radius, radius * 0.7, skin);
    rig.model.limb(knee, ankle, radius * 0.58, radius * 0.43, skin).blend(1);
    addToes(rig, foot, radius * 0.8 + 1, skin);
}

void addPillarLeg(Rig& rig, const Knot& girdle, double radius, double side, bool front) {
    const Vec3 rest = girdle.position + Vec3{front ? 1.5 : -1, -girdle.radius * 0.3, girdle.radius * 0.62};
    const Vec3 top = times(rig.trunk.point(times(rest, {1, 1, side})), {1, 1, side});
    // The hind feet lag by 0 and 0.5, the front by 0.42 and 0.92, so a front foot moves nearly in
    // step with the hind foot on the opposite side.
    const double lag = (side > 0 ? 0 : 0.5) + (front ? 0.42 : 0);
    Transform foot = footFrame(rig, rest + Vec3{0, 0, 1}, lag, {rest.y * (front ? 0.35 : -0.6), 0, radius * 1.7});
    if (front && rig.pose.rear > 0) {
        const double paw = smoothStep(0, 20, rig.pose.rear);
        // In rearing, the front foot follows the shoulder, or the leg would stretch. At rear 10
        // paw is 0.5, which adds 2.5 forward, 1 up and 17.5 degrees of pitch.
        foot = at({top.x - rest.x + 5 * paw, std::max(top.y - rest.y, 0.0) + 2 * paw, 0}) * foot.pitched(35 * paw);
    }
    const Material skin = legMaterial(rig, top, radius * 1.1);
    const Vec3 ankle = foot.point({0, radius * 0.8, 0});
    const Vec3 knee = mix(top, ankle, 0.55) + Vec3{0.6 + foot.position.y * 0.3, 0, 0.4};
    rig.model.newSolid();
    rig.model.limb(top, knee, radius * 1.1, radius * 0.84, skin);
    rig.model.limb(knee, ankle, radius * 0.8, radius * 0.76, skin).blend(0.5);
    rig.model.cone(foot.position, ankle, radius * 0.98, radius * 0.76, skin, 1).blend(0.6);
    for (const double splay : {-42.0, 0.0, 42.0}) {
        rig.model.ball(foot.point(around(radius * 0.76, splay, radius * 0.27)), radius * 0.29, clawMaterial());
    }
}

void addArm(Rig& rig, double side) {
    const Limbs& limbs = rig.anatomy.limbs;
    const Transform hand = rig.hand(side);
    const Vec3 shoulder = rig.shoulder(side).position, wrist = hand.position;
    const Vec3 elbow = mix(shoulder, wrist, 0.5) + Vec3{-0.12, -0.22, 0.12} * limbs.reach;
    const Material skin = lighter(rig.hide.skin, 0.05);
    rig.model.newSolid();
    rig.model.limb(shoulder, elbow, limbs.fore * 1.15, limbs.fore * 0.85, skin);
    rig.model.limb(elbow, wrist, limbs.fore * 0.8, limbs.fore * 0.88, skin).blend(0.3);
    for (const double finger : {-0.45, 0.45}) {
        rig.model.limb(hand.point(Vec3{0.6, -0.1, finger} * limbs.fore),
                       hand.point(Vec3{1.6, -0.9, finger * 1.3} * limbs.fore), limbs.fore * 0.42, 0.2, clawMaterial());
    }
}

void addFlipper(Rig& rig, const Knot& girdle, double reach, double lag) {
    const double lift = std::max(-rig.swing(lag + 0.25), 0.0);
    const Vec3 root = rig.trunk.point(girdle.position + Vec3{0, -girdle.radius * 0.35, girdle.radius * 0.75});
    // The angle at which a point reach away sinks to 1.5 above the ground: from a root 7.8 high
    // with reach 16, asin(0.39) is about 23 degrees. The clamp keeps asin in range and stops the
    // droop near 64 degrees.
    const double droop = std::asin(std::clamp((root.y - 1.5) / reach, 0.0, 0.9)) / radians(1);
    const auto inFlipper = rig.model.joint(at(root).yawed(26 * rig.swing(lag) - 20).rolled(droop - 26 * lift));
    const Material skin = Material(rig.hide.skin).faded(rig.hide.marking, {0, 0, reach * 0.3}, {0, 0, reach * 1.1});
    std::vector<Vec2> paddle{{-0.13, -0.1}, {0.16, -0.1}, {0.34, 0.5}, {0.02, 1.05}, {-0.3, 1.2}, {-0.26, 0.5}};
    for (Vec2& corner : paddle) corner = corner * reach;
    rig.model.plate(Transform{}.rolled(90), roundedOutline(paddle), 3.4, skin.glossy(rig.hide.gloss), 3);
}

}  // namespace

Transform Rig::shoulder(double side) const {
    const Transform mirror = Transform{}.stretched({1, 1, side});
    return mirror * trunk * mirror.moved(anatomy.chest.position + Vec3{0.42, -0.05, 0.76} * anatomy.chest.radius);
}

Transform Rig::hand(double side) const {
    // The arm swings against the leg on its own side, whose lag is 0 where this one is 0.5.
    // Opening the jaw lifts the hand: without swing, jaw 1 takes the angle from -14 to 24.
    const double raised = 14 * swing(side > 0 ? 0.5 : 0) + 38 * pose.jaw - 14;
    return shoulder(side).yawed(-14 - 55 * pose.slump).pitched(raised).moved({anatomy.limbs.reach, 0, 0});
}

void addLimbs(Rig& rig) {
    const Anatomy& anatomy = rig.anatomy;
    if (rig.flies()) return addWings(rig);
    rig.model.bothSides([&](double side) {
        if (anatomy.limbs.gait == Gait::twoLegs) {
            addRunningLeg(rig, side);
            addArm(rig, side);
        } else if (anatomy.limbs.gait == Gait::fourLegs) {
            addPillarLeg(rig, anatomy.hip, anatomy.limbs.hind, side, false);
            addPillarLeg(rig, anatomy.chest, anatomy.limbs.fore, side, true);
        } else {
            // The lag does not depend on side, so the two flippers of a pair beat together, unlike
            // the legs.
            addFlipper(rig, anatomy.chest, anatomy.limbs.reach, 0);
            addFlipper(rig, anatomy.hip, anatomy.limbs.reach * 0.8, 0.3);
        }
    });
}

}  // namespace art::dinos
