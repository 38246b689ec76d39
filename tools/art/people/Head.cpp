/*
 * Builds a head from a person's look and mood. head() lays down the face first, then eyes and
 * brows on both sides, then hair, and last any beard and crown. Shapes go into the model's current
 * solid until newSolid starts another, and paint(), blend() and cut() work on what that solid
 * already holds, so the order of calls matters. Mood shapes the mouth, pupils and brows.
 */
#include "people/Head.h"

#include "people/Gear.h"

namespace art {
namespace {

constexpr Colour mouthColour = 0x6E1D26, tongueColour = 0xF2707A;

// A frame on the front of the face whose x runs across it, so that flat features can be laid on.
Transform onFace(double height) { return at({6, height, 0}).yawed(90); }

Material marking(Colour colour) { return Material(colour).inked(0); }

std::vector<Vec2> mouthOutline(Mood mood) {
    switch (mood) {
        case Mood::content:
            return {{-2.7, 0.9}, {-2.7, 0.9}, {0, -0.2}, {2.7, 0.9}, {2.7, 0.9}, {1.5, -1.1}, {-1.5, -1.1}};
        case Mood::determined: return {{-2.6, 0.5}, {0, 0.3}, {2.9, 1}, {2.9, 1}, {2.2, -1.1}, {-2.4, -1.1}};
        case Mood::scared: return {{-1.3, 0.8}, {1.3, 0.8}, {2.3, -2.3}, {-2.3, -2.3}};
        case Mood::joyful:
        case Mood::shouting: break;
    }
    return {{-3, 0.9}, {-3, 0.9}, {0, 0.4}, {3, 0.9}, {3, 0.9}, {1.9, -2.4}, {-1.9, -2.4}};
}

void paintMouth(Model& model, Mood mood) {
    // These heights are the head's, not the outline's. Laid at -3, the widest mouth spans -2.1 to
    // -5.4: teeth down to -3.25, tongue below -4.35. The determined one ends at -4.1, so it shows
    // no tongue, and its teeth reach lower, to -3.6.
    const double teethFoot = mood == Mood::determined ? -3.6 : -3.25;
    const bool showsTeeth = mood != Mood::content && mood != Mood::scared;
    const Material inside =
        marking(mouthColour)
            .patterned(tongueColour, [](const SurfacePoint& point) { return point.position.y < -4.35 ? 1 : 0; })
            .patterned(0xFFFFFF,
                       [=](const SurfacePoint& point) { return showsTeeth && point.position.y > teethFoot ? 1 : 0; });
    const std::vector<Vec2> outline = roundedOutline(mouthOutline(mood));
    // A plate's rim is as round as the plate is thick, so a thin one is drawn out through the face instead.
    model.plate(onFace(-3).stretched({1, 1, 30}), outline, 0.2, inside.glowing(0.5)).paint();
}

void addEye(Model& model, const Look& look, Mood mood) {
    model.newSolid();
    // The joint holds while `socket` lives, so what follows is placed from the middle of the eye.
    const auto socket = model.joint(at({5.35, 1.1, 2.65}).yawed(-22));
    const double pupil = mood == Mood::scared ? 0.62 : 1;
    model.ellipsoid({}, {1.35, 2.3, 1.95}, Material(0xFFFFFF).glowing(0.8).inked(0.35));
    // Fear shrinks the pupil only in height and width; its depth stays, so that it still reaches
    // through the front of the eyeball.
    model.ellipsoid({1.2, -0.1, -0.35}, {1.5, 1.5 * pupil, 1.2 * pupil}, marking(0x2A170F)).paint();
    // Painted last to lie over the pupil; 0.5 * pupil keeps it inside when that shrinks.
    model.ellipsoid({1.2, 0.5 * pupil, -0.6}, {1.5, 0.45, 0.42}, marking(0xFFFFFF).glowing()).paint();
    if (look.lashes) model.limb({0.7, 1.5, 1.2}, {0.7, 2.2, 2.4}, 0.4, 0.15, marking(inkColour));
}

void addBrow(Model& model, const Look& look, Mood mood) {
    const bool frowns = mood == Mood::determined || mood == Mood::shouting;
    // The slant carries the mood: frowning puts the inner end at 2.9, below the outer at 4, and
    // fear lifts it to 4.5 over 3.5.
    const double inner = frowns ? 2.9 : mood == Mood::scared ? 4.5 : 3.9, outer = frowns ? 4 : 3.5;
    const double thickness = look.lashes ? 0.36 : 0.62;
    model.newSolid();
    model.limb({7.3 - inner * 0.3, inner, 1.2}, {4.7, outer, 4.2}, thickness, thickness * 0.8,
               marking(darker(look.hair, look.style == Hair::bald ? 0 : 0.3)));
}

void addFace(Model& model, const Look& look, Mood mood) {
    model.ellipsoid({}, {6.5, 6.6, 6.8}, look.skin);
    model.ellipsoid({1, -2.2, 0}, {5.6, 4.4, 6.3}, look.skin).blend(1.2);
    // Shapes are given for the +z side alone, and bothSides makes the other.
    model.bothSides([&](double) {
        model.ellipsoid({0, -0.8, 6.9}, {1.1, 1.7, 1.3}, Material(look.skin).inked(0.6));
        // War paint takes the place of the blush; the return leaves only the callback, so the rest
        // of the face still follows.
        if (!look.warPaint) {
            model.ball({4.9, -2, 4.7}, 1.45, marking(mix(look.skin, 0xF2604F, 0.45))).paint();
            return;
        }
        for (const double height : {-1.5, -2.7})
            model.limb({5.7, height, 3.8}, {3.6, height, 6}, 0.5, 0.45, marking(*look.warPaint)).paint();
    });
    // A beard would cover the mouth, so with one it is painted later, by addBeard.
    if (!look.beard) paintMouth(model, mood);
    const double nose = look.lashes ? 0.7 : 1;
    model.newSolid();
    model.ellipsoid({6.8, -0.9, 0}, Vec3{1.5, 1.25, 1.55} * nose, Material(mix(look.skin, 0xF07A5A, 0.3)).inked(0.35));
}

void addBeard(Model& model, const Material& hair, Mood mood) {
    model.newSolid();
    model.ellipsoid({2.5, -4.3, 0}, {4.9, 3.2, 5.5}, hair);
    // The locks shape the beard to a point: the middle one ends at -9.6, the outermost at -7.
    for (int lock = -2; lock <= 2; ++lock) {
        const double side = std::abs(lock);
        model.limb({4.8 - side, -5, lock * 2.1}, {6.2 - side * 1.3, -9.6 + side * 1.3, lock * 2.6}, 2.1, 0.5, hair)
            .blend(0.6);
    }
    // Painted while the beard is the current solid, so that it lies on the hair.
    paintMouth(model, mood);
}

void addCap(Model& model, const Material& hair, bool fringe) {
    model.ellipsoid({-1, 1.2, 0}, {6.9, 6.6, 7.3}, hair);
    // Opens the front of the cap for the face. It comes before the locks, which would otherwise be
    // cut too.
    model.ellipsoid({5, -1.8, 0}, {6.4, 7, 9}, hair).cut();
    for (int lock = -3; lock <= 3; ++lock)
        model.limb(around(5, 180 + lock * 24, -1), around(7.2, 180 + lock * 25, -5.4), 2.3, 0.6, hair).blend(0.6);
    if (!fringe) return;
    for (int lock = -2; lock <= 2; ++lock)
        model.limb(around(2.6, lock * 34, 6.2), around(6.3, lock * 31 + 8, 5.2 - std::abs(lock) * 0.6), 1.9, 0.4, hair)
            .blend(0.5);
}

void addTuft(Model& model, const Material& hair, const Transform& root, int locks, double spread) {
    const auto joint = model.joint(root);
    for (int lock = 0; lock < locks; ++lock)
        model.limb({}, around(spread, lock * 360.0 / locks + 20, 4.6 - spread * 0.25), 1.7, 0.5, hair).blend(0.5);
}

void addHair(Model& model, const Look& look, const Material& hair) {
    // Hair gets a solid of its own, so that the cut in addCap spares the face.
    model.newSolid();
    if (look.style != Hair::bald) addCap(model, hair, true);
    switch (look.style) {
        case Hair::topknot:
            addTuft(model, hair, at({-1, 7.6, 0}), 4, 2.2);
            // Pitched nearly level and yawed across the head, the bone becomes a pin through the
            // knot.
            model.add(gear::bone(9), at({-0.4, 8.7, 0}).yawed(90).pitched(82));
            break;
        case Hair::shaggy: addTuft(model, hair, at({-1.5, 5.6, 0}).pitched(15).scaled(1.25), 6, 4.2); break;
        case Hair::ponytail:
            model.curve({{{-2.5, 7, 0}, 1.6},
                         {{-5.5, 10.5, 0}, 3},
                         {{-10, 7, 0}, 3},
                         {{-10, 0, 0}, 1.7},
                         {{-12.5, -3, 0}, 0.4}},
                        hair);
            model.add(gear::bone(8), at({-2.4, 8.6, 0}).yawed(90).pitched(100));
            break;
        case Hair::pigtails:
            model.bothSides([&](double) {
                model.ball({-1.5, 6.2, 6.6}, 3.2, hair);
                model.torus({-1.2, 4.9, 5.2}, 2.1, 0.7, Material(look.fur).inked(0.5), {0, 1, 1});
            });
            break;
        case Hair::bald:
            // Locks only round the back and sides, from 92 to 268 degrees, leaving the top bare.
            for (int lock = -4; lock <= 4; ++lock)
                model.limb(around(5.4, 180 + lock * 22, 1.6), around(8.4, 180 + lock * 22, -1.4), 2.1, 0.7, hair)
                    .blend(0.6);
            break;
    }
}

// A band set with dinosaur teeth.
void addCrown(Model& model, const Look& look) {
    // Without the cap of hair the band has to be smaller to sit on the scalp.
    const double radius = look.style == Hair::bald ? 4.9 : 6.1;
    const auto band = model.joint(at({-0.6, 4.8, 0}).pitched(16));
    model.newSolid();
    model.torus({}, radius, 0.9, Material(0xE8483C).inked(0.5));
    for (int tooth = -2; tooth <= 2; ++tooth) {
        // The outermost teeth, at 84 degrees to either side, stand 6 tall, the three in front 3.4.
        const double height = std::abs(tooth) == 2 ? 6 : 3.4, angle = tooth * 42;
        model.curve({{around(radius, angle, 0.4), 1.2},
                     {around(radius + height * 0.3, angle, height * 0.5), 1},
                     {around(radius + height * 0.2, angle, height), 0.25}},
                    Material(gear::boneColour).inked(0.6));
    }
}

}  // namespace

Model head(const Look& look, Mood mood) {
    Model model;
    const Material hair = Material(look.hair).inked(0.7);
    addFace(model, look, mood);
    model.bothSides([&](double) {
        addEye(model, look, mood);
        addBrow(model, look, mood);
    });
    addHair(model, look, hair);
    if (look.beard) addBeard(model, hair, mood);
    if (look.crown) addCrown(model, look);
    return model;
}

}  // namespace art
