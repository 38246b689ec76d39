/*
 * Models the head in two passes, both in the frame of rig.head, with x towards the nose and y up.
 * addHead makes the solid parts: muzzle, lower jaw, skull, the cut for the mouth, and the
 * nostrils. addFeatures adds eyes, teeth, tongue and the dark of the gullet. The pose's jaw sets
 * one gape angle, and whatever belongs to the lower jaw is placed as if the mouth were shut and
 * then turned by jawFrame, so lips, teeth and tongue open together.
 */
#include "dinos/Rig.h"

namespace art::dinos {
namespace {

constexpr Colour mouthColour = 0x92203A, gulletColour = 0x3A0C1C;
constexpr Colour tongueColour = 0xF9718A, pupilColour = 0x1F1014, blushColour = 0xFF9A9E;

// The jaw turns about the corner of the mouth, from which the lips curve down to their level.
constexpr Vec3 hinge{0.2, -2.4, 0};
// The levels are heights in the head's frame. The muzzle's axis lies at snoutLevel, 1.2 above the
// lips, and the muzzle starts at x = snoutRoot with a radius of snoutRootGirth.
constexpr double lipLevel = -4.4, snoutLevel = -3.2, snoutRoot = 3, snoutRootGirth = 7;
constexpr double jawShare = 0.86;

// In degrees, from the species' resting gape up to 54 at a full roar: a gape of 7 with the jaw at
// 0.5 gives 30.5.
double gapeOf(const Rig& rig) { return std::lerp(rig.anatomy.face.gape, 54, rig.pose.jaw); }
// Moves the hinge to the origin, turns, and moves it back, so the corner of the mouth stays put at
// any gape.
Transform jawFrame(const Rig& rig) { return at(hinge).pitched(-gapeOf(rig)).moved(-hinge); }
// 1 below the limit and 0 above it, with a ramp 0.04 wide to soften the edge. Multiplying two of
// these keeps only where both hold.
double inside(double limit, double value) { return 1 - smoothStep(limit - 0.02, limit + 0.02, value); }

// The part of a muzzle that lies above `floor`.
Shape halfMuzzle(double reach, double girth, double floor) {
    Shape whole = shapes::tube({{{snoutRoot, 0, 0}, snoutRootGirth}, {{reach, 0, 0}, girth}});
    // The extent is trimmed along with the distance below, whose larger value of the two keeps
    // only what is in the tube and above the floor.
    whole.extent.low.y = floor;
    return {[inner = whole.distance, floor](const Vec3& p) { return std::max(inner(p), floor - p.y); }, whole.extent};
}

Material beaked(const Material& skin, const Face& face) {
    if (!face.beak) return skin;
    return skin.patterned(*face.beak, [from = face.beakFrom](const SurfacePoint& point) {
        // The z term bows the beak's edge: with beakFrom at 8.6 it starts there along the middle,
        // but at 9.35 where z is 5.
        return 1 - inside(from, point.position.x - 0.03 * point.position.z * point.position.z);
    });
}

Material faceMaterial(const Rig& rig) {
    const Face& face = rig.anatomy.face;
    Material skin = Material(rig.hide.skin).patterned(rig.hide.marking, [](const SurfacePoint& point) {
        const Vec3 p = point.position;
        // The angle is measured from the back of the head up towards the crown in steps of 0.52
        // radians, about 30 degrees. Whole steps 0 to 3 carry the four stripes, which thin out
        // sideways and are gone soon after |z| reaches 6.
        const double round = std::atan2(p.y, -p.x) / 0.52, band = std::abs(round - std::round(round));
        return round > -0.5 && round < 3.5 ? inside(0.3 - 0.05 * std::abs(p.z), band) : 0;
    });
    if (face.blush) {
        skin = skin.patterned(blushColour.alpha(0.92), [](const SurfacePoint& point) {
            // z plays no part, so one pattern colours both cheeks. The patch is full within 1.7 of
            // its centre and gone by 2.2, and the 1.3 makes it wider than it is high.
            return 1 - smoothStep(1.7, 2.2, std::hypot(point.position.x + 1.6, (point.position.y + 0.9) * 1.3));
        });
    }
    const auto throat = [](const SurfacePoint& point) {
        const double behind = std::max(3 - point.position.x, 0.0);
        // In front of x = 3 the belly colour begins at the lips; behind that its edge drops away,
        // to -6.8 at x = -1.
        return inside(lipLevel - 0.15 * behind * behind, point.position.y);
    };
    // Later patterns cover earlier ones, so the throat hides stripes and blush, and the beak hides
    // the throat.
    return beaked(skin.patterned(rig.hide.belly, throat), face).glossy(rig.hide.gloss);
}

// The gap between the lips, seen from the side.
std::vector<Vec2> mouthOutline(const Rig& rig) {
    constexpr double parting = 0.28;
    // Past the muzzle's rounded end, at snout plus girth, so that the cut comes out at the front.
    const double tip = rig.anatomy.face.snout + rig.anatomy.face.girth + 3;
    const std::vector<Vec2> lip{{1.2, -3.5}, {2.8, -4.15}, {5, lipLevel}, {tip, lipLevel}};
    std::vector<Vec2> outline{{hinge.x, hinge.y}};
    for (const Vec2 point : lip) outline.push_back({point.x, point.y + parting});
    // The lower lip is walked backwards to close the loop that began at the hinge. Each lip stands
    // 0.28 off the line, which leaves a slit 0.56 high even with no gape.
    for (auto point = lip.rbegin(); point != lip.rend(); ++point) {
        const Vec3 lower = jawFrame(rig).point({point->x, point->y - parting, 0});
        outline.push_back({lower.x, lower.y});
    }
    return outline;
}

void cutMouth(Rig& rig) {
    Shape gap = shapes::plate(mouthOutline(rig), 0.1, 0);
    gap.extent.low.z = -11, gap.extent.high.z = 11;
    // The thin plate supplies the extent in x and y. This distance ignores z, so the cut runs
    // right through the head, and the extent above is widened to match.
    gap.distance = [outline = mouthOutline(rig)](const Vec3& p) { return outlineDistance(outline, {p.x, p.y}); };
    const Material throat = Material(mouthColour).faded(gulletColour, {9, 0, 0}, {1, 0, 0}).glowing(0.4);
    rig.model.shape({}, gap, throat).cut().blend(0.5);
}

// Where the nth of `count` teeth stands on the right lip, from the front backwards.
Vec3 toothPlace(const Face& face, int n, int count, double inset) {
    // Teeth are spaced along a path that rounds a quarter circle at the snout's tip and then runs
    // straight back to x = 6. For a snout of 13.5, a girth of 2.4 and three teeth the path is
    // 11.27 long: the first stands 49 degrees round the curve, the others at x = 11.45 and 7.69.
    const double front = radians(90) * face.girth, along = (n + 0.55) / count * (front + face.snout - 6);
    if (along < front) {
        return Vec3{face.snout, lipLevel, 0} + around(face.girth - inset, -90 * along / front);
    }
    const double x = face.snout - (along - front);
    return {x, lipLevel, std::lerp(snoutRootGirth, face.girth, (x - snoutRoot) / (face.snout - snoutRoot)) - inset};
}

void addTeeth(Rig& rig) {
    const Face& face = rig.anatomy.face;
    const Material enamel = Material(0xFFFDF2).glowing(0.55).inked(0.6);
    // A girth of 2.4 gives 0.63; the cap takes over from a girth of about 6.1.
    const double size = std::min(0.22 * face.girth + 0.1, 1.45);
    for (int n = 0; n < face.teeth; ++n) {
        const Vec3 root = toothPlace(face, n, face.teeth, size * 1.02 + 0.2) + Vec3{0, 0.5, 0};
        // The second tooth from the front is the longest, as a fang.
        Shape tooth = shapes::tube({{{}, size}, {{0, -size * (n == 1 ? 2.8 : 2.2), 0}, 0.25}});
        // Its round root would show through the lip.
        tooth.distance = [whole = tooth.distance](const Vec3& p) { return std::max(whole(p), p.y); };
        rig.model.shape(at(root), tooth, enamel);
    }
    // Lower teeth appear only once the mouth is open by 14 degrees. There is one fewer on each
    // side, set further in and further back than the upper row.
    if (gapeOf(rig) < 14) return;
    const auto inJaw = rig.model.joint(jawFrame(rig));
    for (int n = 0; n + 1 < face.teeth; ++n) {
        const Vec3 root = toothPlace(face, n, face.teeth, size + 1.3) - Vec3{1.3, 0.5, 0};
        rig.model.limb(root, root + Vec3{0, size * 1.8, 0}, size * 0.8, 0.2, enamel);
    }
}

void addTongue(Rig& rig) {
    const Face& face = rig.anatomy.face;
    const auto inJaw = rig.model.joint(jawFrame(rig));
    const Material tongue = Material(tongueColour).glowing(0.45).inked(0.6);
    // Knocked out, the tongue hangs over one side whatever the gape. Otherwise it lies in the jaw,
    // and is left out when the mouth is open 6 degrees or less.
    if (rig.pose.expression == Expression::knockedOut) {
        const double x = std::min(face.snout, 10.0);
        rig.model.curve({{{x - 2, -4.6, -2}, 1.6}, {{x, -4.2, -6.5}, 1.9}, {{x + 0.6, -7.6, -8.4}, 2.2}}, tongue);
    } else if (gapeOf(rig) > 6) {
        rig.model.ellipsoid({face.snout * 0.35 + 3.5, lipLevel - 0.3, 0},
                            {face.snout * 0.25 + face.girth * 0.35, 1.3, 1.4 + face.girth * 0.3}, tongue);
    }
}

void addNostril(Rig& rig) {
    const Face& face = rig.anatomy.face;
    const Vec3 place{face.snout + face.girth * 0.42, snoutLevel + face.girth * face.depth * 0.7, face.girth * 0.45};
    const double size = 0.3 + face.girth * 0.11;
    const Material hollow = Material(mix(rig.hide.marking, pupilColour, 0.7)).glowing();
    // A beak gets just a painted hollow, while a soft snout also gets a raised mound blended into
    // the skin.
    if (face.beak) {
        rig.model.ellipsoid(place + Vec3{0, 0.4, 0.2}, Vec3{1.3, 1, 1} * size, hollow).paint();
        return;
    }
    const auto onSnout = rig.model.joint(at(place).pitched(-28).scaled(size));
    rig.model.ellipsoid({}, {2.5, 1.55, 1.7}, rig.hide.skin).blend(0.8);
    rig.model.ellipsoid({0.9, 1, 1}, {1.25, 0.7, 0.75}, hollow).paint();
}

// An eye is painted on a lens of radius 1, with x towards the nose.
using EyePattern = std::function<double(double x, double y)>;
Material painted(const Material& eye, Colour colour, EyePattern pattern) {
    return eye.patterned(colour, [pattern = std::move(pattern)](const SurfacePoint& point) {
        return pattern(point.position.x, point.position.y);
    });
}

EyePattern disc(double centreX, double centreY, double radius) {
    // Weighing y by 0.92 makes the disc slightly taller than it is wide.
    return [=](double x, double y) { return inside(radius, std::hypot(x - centreX, (y - centreY) * 0.92)); };
}

double scowlOf(const Rig& rig) {
    if (rig.pose.expression == Expression::usual) return rig.anatomy.face.scowl;
    // Startled, shut and knocked-out eyes all take -0.6, which lifts the brow's inner end.
    return rig.pose.expression == Expression::fierce ? 1 : -0.6;
}

Material openEye(const Rig& rig) {
    const Face& face = rig.anatomy.face;
    const double scowl = std::max(scowlOf(rig), 0.0);
    const double iris = rig.pose.expression == Expression::startled ? 0.3 : 0.66 - 0.13 * scowl;
    // The eye is painted in layers from the bottom up: dark rim, iris, a paler patch low in the
    // iris, pupil, highlight. The iris radius sizes them all, so a startled eye shrinks them
    // together to 0.3.
    Material eye = painted(0xFFFFFF, darker(face.iris, 0.55), disc(0.2, -0.06, iris + 0.05));
    eye = painted(eye, face.iris, disc(0.2, -0.06, iris));
    eye = painted(eye, lighter(face.iris, 0.35), disc(0.2, -0.06 - iris * 0.3, iris * 0.66));
    eye = painted(eye, pupilColour, disc(0.23, -0.03, iris * 0.72));
    eye = painted(eye, 0xFFFFFF, disc(0.2 - iris * 0.3, iris * 0.32 - 0.06, iris * 0.29));
    if (rig.pose.expression == Expression::startled) return eye;
    const auto aboveLid = [=, lid = face.lid](double x, double y) {
        // Height above the lid's edge, which sinks towards the nose as the scowl grows: with no
        // lid and a scowl of 0.8 it is at 1.04 at the back, 0.64 in the middle and 0.24 in front.
        return y - (1.12 - 2 * lid - 0.6 * scowl - 0.5 * scowl * x);
    };
    eye = painted(eye, pupilColour, [=](double x, double y) { return 1 - inside(-0.13, aboveLid(x, y)); });
    return painted(eye, mix(rig.hide.skin, rig.hide.marking, 0.5),
                   [=](double x, double y) { return 1 - inside(0.02, aboveLid(x, y)); });
}

Material eyeMaterial(const Rig& rig) {
    if (rig.pose.expression == Expression::shut) {
        return painted(rig.hide.skin, pupilColour, [](double x, double y) {
            // Two strokes that meet at x = 0.6, a chevron pointing at the nose.
            return inside(0.14, std::abs(std::abs(y) - 0.5 * (0.6 - x))) * inside(0.85, std::hypot(x, y));
        });
    }
    if (rig.pose.expression != Expression::knockedOut) return openEye(rig).glowing(0.75);
    const auto cross = [](double x, double y) {
        return inside(0.2, std::abs(std::abs(x) - std::abs(y))) * inside(0.74, std::hypot(x, y));
    };
    return painted(0xFFFFFF, pupilColour, cross).glowing(0.75);
}

void addEye(Rig& rig) {
    const Face& face = rig.anatomy.face;
    Model& model = rig.model;
    const Transform outwards = Transform{}.yawed(39).rolled(-21);
    // The outward direction times the skull's radii is a point on its surface; 0.905 sinks the
    // lens a little way in.
    const auto inEye = model.joint(at(times(outwards.zAxis, face.skull) * 0.905) * outwards.scaled(face.eye));
    // The back of the lens stands clear of the skull, and would show white from behind.
    const auto socket = [](const SurfacePoint& point) { return inside(-0.22 * point.position.x, point.position.z); };
    model.ellipsoid({}, {0.94, 1.08, 0.55}, eyeMaterial(rig).patterned(rig.hide.marking, socket).inked(1.3));
    const double scowl = scowlOf(rig), height = 1.2 - 0.36 * std::max(scowl, 0.0);
    // Taken from the species' own scowl and not the pose's, so a brow keeps its thickness through
    // every expression. A scowl of exactly 0 draws no brow.
    const double weight = 0.11 + 0.16 * std::max(face.scowl, 0.0);
    if (scowl != 0) {
        model.curve({{{-0.8, height + 0.32 * scowl - 0.15, -0.15}, weight * 0.7},
                     {{0, height + 0.08, 0.08 + 0.25 * std::max(scowl, 0.0)}, weight * 1.15},
                     {{0.85, height - 0.48 * scowl - 0.1, 0.15}, weight}},
                    Material(darker(rig.hide.marking, 0.2)).inked(0.6));
    }
    for (int lash = 0; face.lashes && lash < 2; ++lash) {
        // The lashes point away from the nose, at 2 and 26 degrees above the horizontal.
        const Vec3 out{-std::cos(radians(2 + lash * 24)), std::sin(radians(2 + lash * 24)), 0};
        model.curve({{out * 0.85 + Vec3{0, 0, 0.2}, 0.1},
                     {out * 1.14 + Vec3{0, 0.02, 0.3}, 0.075},
                     {out * 1.3 + Vec3{0, 0.2, 0.32}, 0.025}},
                    Material(pupilColour).inked(0));
    }
}

}  // namespace

void addHead(Rig& rig) {
    const Face& face = rig.anatomy.face;
    Model& model = rig.model;
    const auto inHead = model.joint(rig.head);
    const Material skin = faceMaterial(rig);
    // The floor is divided by the depth because the frame stretches it again: for a depth of 0.85,
    // -1.41 comes out as -1.2, exactly at the lips.
    model.shape(at({0, snoutLevel, 0}).stretched({1, face.depth, 1}),
                halfMuzzle(face.snout, face.girth, (lipLevel - snoutLevel) / face.depth), skin);
    {
        const auto inJaw = model.joint(jawFrame(rig));
        // The negative stretch turns the half muzzle upside down, flat side at the lips. With
        // teeth the jaw is shorter, 0.92 against 0.97, and so sits further behind the front ones.
        model.shape(at({0, lipLevel, 0}).stretched({face.teeth > 0 ? 0.92 : 0.97, -face.chin, jawShare}),
                    halfMuzzle(face.snout, face.girth, 0), beaked(rig.hide.belly, face));
    }
    model.ellipsoid({}, face.skull, skin).blend(2.2);
    cutMouth(rig);
    model.bothSides([&](double) { addNostril(rig); });
}

// Eyes and teeth are described for one side and mirrored by bothSides; the tongue stays outside it
// so that there is only one.
void addFeatures(Rig& rig) {
    const auto inHead = rig.model.joint(rig.head);
    rig.model.bothSides([&](double) {
        addEye(rig);
        addTeeth(rig);
    });
    addTongue(rig);
    // Darkens the back of an open mouth, uninked so that it shows no outline.
    if (gapeOf(rig) > 14) rig.model.ellipsoid({2, -4.4, 0}, {3.4, 4, 6.2}, Material(gulletColour).glowing().inked(0));
}

}  // namespace art::dinos
