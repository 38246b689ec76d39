/*
 * Turns a species' measurements and a stance into joint frames and curves, then builds the
 * animal's model on them. The trunk is posed first, the head is carried by it, the neck joins the
 * two and the tail trails from the hip. The part builders and the species' adorn callback all draw
 * into the one model that the rig holds, finding their places through its frames, its gait swing
 * and its top line.
 */
#include "dinos/Rig.h"

namespace art::dinos {
namespace {

constexpr Hide steelHide{0x8FA3C4, 0xE4EEFA, 0x56668F, Markings::bands, 6, 0.9};

double degreesOf(double rise, double run) { return std::atan2(rise, run) / radians(1); }

}  // namespace

// The species is kept by reference and must outlive the rig; the stance and the hide are copies.
// The order matters: poseHead and poseTail read trunk, and poseNeck reads both trunk and head.
Rig::Rig(const Anatomy& species, const DinoPose& stance)
    : anatomy(species), pose(stance), hide(stance.hardened ? steelHide : species.hide) {
    trunk = poseTrunk();
    head = poseHead();
    neck = poseNeck();
    tail = poseTail();
}

// Call it once for each rig, since the parts pile up in the rig's own model and the caller gets a
// copy.
Model Rig::build() {
    // The head comes first, so that its mouth is not cut out of the chest too.
    addHead(*this);
    {
        const auto inTrunk = model.joint(trunk);
        const Material skin = bodyMaterial(anatomy, hide);
        model.curve(neck, skin).blend(1.6);
        model.limb(anatomy.hip.position, anatomy.chest.position, anatomy.hip.radius, anatomy.chest.radius, skin)
            .blend(2.5);
        model.curve(tail, skin).blend(2.5);
    }
    addLimbs(*this);
    model.newSolid();
    addFeatures(*this);
    model.newSolid();
    anatomy.adorn(*this);
    return model;
}

// The lag counts whole step cycles even at two beats: at phase 0.35 and lag 0.1, one beat gives
// cos 90, or 0, and two give cos 180, or -1.
double Rig::swing(double lag, double beats) const {
    return std::cos(radians(360 * (pose.phase - lag) * beats)) * (flies() ? 1 - pose.slump : pose.pace);
}

bool Rig::flies() const { return anatomy.limbs.gait == Gait::skinWings || anatomy.limbs.gait == Gait::featherWings; }

Transform Rig::poseTrunk() const {
    const Knot &hip = anatomy.hip, &chest = anatomy.chest;
    const bool upright = anatomy.limbs.gait == Gait::twoLegs, heaves = flies() || anatomy.limbs.gait == Gait::flippers;
    const double bob = heaves ? -1.6 * swing(0.05) : -(upright ? 1.1 : 0.6) * swing(0.04, 2);
    const double nod = heaves ? 4 * swing(0.3) : 1.5 * swing(0.12, 2);
    const double waddle = heaves ? 0 : (upright ? 4.5 : 2.5) * swing(0.25);

    const Vec3 back = chest.position - hip.position;
    // Levels the underside of a fallen trunk. The iguanodon's spine climbs 53 degrees and its
    // taper is -12, so it pitches by -65, which leaves the smaller chest about 2.1 lower than the
    // hip.
    const double flat = degreesOf(chest.radius - hip.radius, length(back)) - degreesOf(back.y, back.x);
    // The larger of slump and half the crouch counts, not their sum, so a crouching animal that
    // collapses does not sink below its resting height.
    const double drop = (hip.position.y - hip.radius * 0.85) * std::max(pose.slump, pose.crouch * 0.5);
    return at(hip.position + Vec3{0, bob - drop, 0})
        .rolled(waddle + 14 * pose.slump)
        .pitched(pose.rear + nod + flat * pose.slump)
        .moved(-hip.position);
}

Transform Rig::poseHead() const {
    const Knot& skull = anatomy.head;
    const Vec3 carried = trunk.point(skull.position + Vec3{0.6 * swing(0.2, 2), -0.5 * swing(0.14, 2), 0});
    const Vec3 chest = trunk.point(anatomy.chest.position);
    const double reach = length(skull.position - anatomy.chest.position);
    const Vec3 fallen{chest.x + reach * 0.8, skull.radius * 0.92, -reach * 0.42};
    // The head swings down in an arc, and lands after the body.
    const double fall = pose.slump * pose.slump;
    const Vec3 position = mix(carried, fallen, fall) + Vec3{reach * 0.7 * fall * (1 - fall), 0, 0};
    return at(position)
        .yawed(pose.headTurn + 2.5 * swing(0.1) + 14 * fall)
        .pitched(pose.headLift + pose.rear * 0.5 + 14 * pose.jaw + (flies() ? 0 : 2 * swing(0.22, 2)))
        .rolled(16 * fall)
        .scaled(skull.radius / 10);
}

std::vector<Knot> Rig::poseNeck() const {
    const Vec3 root = anatomy.chest.position, top = trunk.inverse().point(head.point({-3.5, -2, 0}));
    const Vec3 way = unit(top - root);
    // The factor is 0 at half slump and -1 at the end, so a fallen neck bows the other way.
    const Vec3 bow = Vec3{way.y, -way.x, 0} * (anatomy.neckBow * (1 - 2 * pose.slump));
    return {{root, anatomy.neckRoot},
            {mix(root, top, 0.5) + bow, std::lerp(anatomy.neckRoot, anatomy.neckTop, 0.7)},
            {top, anatomy.neckTop}};
}

std::vector<Knot> Rig::poseTail() const {
    const Tail& shape = anatomy.tail;
    const Vec3 root = anatomy.hip.position + Vec3{shape.radius - anatomy.hip.radius - 1, 0, 0};
    const Transform toTrunk = trunk.inverse();
    std::vector<Knot> knots;
    for (const double t : {0.0, 0.36, 0.7, 1.0}) {
        const double radius = std::lerp(shape.radius, 1.1, std::pow(t, 0.85));
        const double wag = flies() ? 0 : shape.length * t * (0.15 * swing(0.1 + 0.3 * t) - pose.tailCurl * t);
        const double rise = shape.lift * t * t - shape.length * 0.3 * t * (1 - t) + t * swing(0.3 * t, 2);
        Vec3 place = trunk.point(root + Vec3{-shape.length * t, rise, wag});
        const Vec3 lying{place.x * (1 - 0.1 * t), radius, -shape.length * 0.35 * t * t};
        // The root is left out so that the tail stays joined to the hip.
        if (t > 0) place = mix(place, lying, pose.slump * pose.slump);
        place.y = std::max(place.y, radius);
        knots.push_back({toTrunk.point(place), radius});
    }
    return knots;
}

Knot Rig::spineAt(double place) const {
    const Knot &hip = anatomy.hip, &chest = anatomy.chest;
    if (place >= 0 && place <= 1) return alongCurve({chest, hip}, place);
    // The neck and the tail start inside the trunk, whose skin is the top line until they come out of it.
    const Knot& end = place < 0 ? chest : hip;
    const double t = place < 0 ? -place : place - 1;
    Knot knot = alongCurve(place < 0 ? neck : tail, std::min(t, 1.0));
    knot.position = mix(end.position, knot.position, smoothStep(0, 0.15, t));
    const Vec3 gap = knot.position - end.position;
    // Inside the trunk the skin is the trunk's sphere: with a radius of 10, a knot 6 from the
    // centre gets 8. Beyond the sphere the inner max keeps the root real.
    knot.radius = std::max(knot.radius, std::sqrt(std::max(end.radius * end.radius - dot(gap, gap), 0.0)));
    return knot;
}

Transform Rig::onBack(double place, double lean) const {
    const Knot knot = spineAt(place);
    const Vec3 ahead = spineAt(std::max(place - 0.15, -1.0)).position - spineAt(place + 0.15).position;
    // A run below 0 counts as 0, so a neck that leans back pitches the frame to 90 degrees at most
    // and never overturns it.
    const Transform spine = at(knot.position).pitched(degreesOf(ahead.y, std::max(ahead.x, 0.0)));
    return trunk * spine.rolled(lean).moved({0, knot.radius, 0});
}

}  // namespace art::dinos
