/*
 * Poses a whole person. person() stands the legs on the feet that the stance gives, builds torso
 * and arms in a trunk frame that leans and twists about the hips, and last sets the head on top.
 * Knees and elbows come from bend(), which works from the two ends of a limb. Heights are measured
 * from the ground, with +x forwards and +z to the person's right.
 */
#include "people/Person.h"

#include "people/Gear.h"
#include "people/Head.h"

namespace art {
namespace {

constexpr double hipHeight = 6.5, shoulderHeight = 13.6, headHeight = 21.2;

// Where a two-part limb of the given reach bends on its way from `root` to `end`.
Vec3 bend(Vec3 root, Vec3 end, double reach, Vec3 towards) {
    const double span = length(end - root);
    // Pythagoras on half the limb: a reach of 5.2 over a span of 4.8 gives sqrt(27.04 - 23.04) / 2
    // = 1 out from the middle. An end out of reach gives 0, a straight limb stretched to meet it.
    return mix(root, end, 0.5) + unit(towards) * (std::sqrt(std::max(reach * reach - span * span, 0.0)) / 2);
}

void addLeg(Model& model, const Look& look, Vec3 hip, Vec3 foot) {
    const Material skin = Material(look.skin).inked(0.8);
    const Vec3 ankle = foot + Vec3{0, 1.5, 0};
    model.newSolid();
    model.curve({{hip, 2}, {bend(hip, ankle, 5.2, {1, 0, 0}), 1.7}, {ankle, 1.45}}, skin);
    model.ellipsoid(foot + Vec3{1.2, 1.2, 0}, {2.9, 1.3, 1.9}, skin).blend(0.8);
    for (int toe = -1; toe <= 1; ++toe)
        model.ball(foot + Vec3{3.5 - 0.3 * std::abs(toe), 1, toe * 1.1}, 0.75, skin).blend(0.15);
}

void addArm(Model& model, const Look& look, const Hand& hand, double side) {
    const Material skin = Material(look.skin).inked(0.8);
    const Vec3 shoulder{0, shoulderHeight, side * 3.9 * look.build};
    const Vec3 elbow = bend(shoulder, hand.position, 8, {-0.6, -0.5, side});
    const Vec3 forearm = unit(hand.position - elbow);
    const double girth = look.build;
    model.newSolid();
    model.curve({{shoulder, 1.8 * girth}, {elbow, 1.45 * girth}, {hand.position, 1.4 * girth}}, skin);
    model.ball(hand.position, 2 * girth, skin).blend(0.5);
    model.ball(hand.position + Vec3{0.5, 0.9, -side * 1.3} * girth, 0.85 * girth, skin).blend(0.3);
    if (hand.points) model.limb(hand.position, hand.position + forearm * 4.2, 0.9, 0.7, skin).blend(0.4);
    model.torus(hand.position - forearm * 2 * girth, 1.4 * girth, 0.5, Material(look.spots).inked(0.3), forearm);
    model.add(hand.holds, at(hand.position).aimed(hand.aim).yawed(hand.turn));
}

// A spotted pelt over one shoulder, with a ragged hem, a cord for a belt and a string of teeth.
void addTorso(Model& model, const Look& look) {
    const Material fur = Material(look.fur).spotted(look.spots, 3, 0.27);
    // Must live to the end of the function, as it widens the pelt, belt and teeth by the build.
    const auto girth = model.joint(Transform{}.stretched({look.build * 0.9, 1, look.build}));
    model.newSolid();
    model.limb({0, 8.6, 0}, {0, 11.8, 0}, 4.8, 4.2, fur);
    for (int rag = 0; rag < 9; ++rag)
        model.limb(around(3.2, rag * 40, 7.2), around(5.2, rag * 40, 3.9), 1.9, 0.4, fur).blend(0.6);
    // Bares the right shoulder by painting skin over the pelt, so it must follow the fur.
    if (!look.lashes) model.ball({0, 16.4, 4.2}, 6, look.skin).paint();
    model.torus({0, 8.2, 0}, 4.75, 0.6, Material(0x7A4622).inked(0.3));
    for (int tooth = -1; tooth <= 1; ++tooth)
        model.limb(around(4.1, tooth * 24, 13.6), around(5, tooth * 26, 11.6), 0.7, 0.2,
                   Material(gear::boneColour).inked(0.3));
}

}  // namespace

Model person(const Look& look, const Stance& stance) {
    Model model;
    // The feet stay put when the hips rise or sink, so the knees take up the change.
    const Vec3 hips{0, hipHeight + stance.rise, 0};
    addLeg(model, look, hips + Vec3{0, 0, 2.2}, stance.rightFoot);
    addLeg(model, look, hips + Vec3{0, 0, -2.2}, stance.leftFoot);
    // The final shift lets addTorso and addArm go on using heights from the ground: their 6.5
    // lands on the hips, the pivot of lean and twist.
    const Transform trunk = at(hips).pitched(-stance.lean).yawed(stance.twist).moved({0, -hipHeight, 0});
    {
        // The block ends the joint before the head is added, or the trunk would turn the head too.
        const auto joint = model.joint(trunk);
        addTorso(model, look);
        addArm(model, look, stance.right, 1);
        addArm(model, look, stance.left, -1);
    }
    // The head keeps looking where it is told to, however the trunk turns.
    model.add(head(look, stance.mood),
              at(trunk.point({0.4, headHeight, 0})).yawed(stance.headTurn).pitched(stance.headLift));
    return model;
}

}  // namespace art
