/*
 * Builds the parts that the towers share, by adding shapes to a model that the caller owns. Parts
 * that take a `where` first open a joint there and then work in plain measures of their own, and
 * the joint's frame ends with its scope. Most begin a new solid, so a caller must not count on its
 * own solid still being current after a call. Within a solid the order matters: cuts and paint act
 * on what was added before them. Chance comes from generators with fixed seeds, so the same
 * arguments give the same building in each frame and on each run.
 */
#include "buildings/Kit.h"

#include "base/Random.h"
#include "motifs/Flame.h"
#include "people/Gear.h"

namespace art::kit {
namespace {

// Divides the circumference by the spacing and rounds to the nearest whole number, so the true
// spacing differs a little from the one asked for. A radius of 20 with a spacing of 7.82 gives
// 125.7 / 7.82, so 16. The spacing must not be 0, and one more than twice the circumference gives
// 0 pieces.
int countRound(double radius, double spacing) { return static_cast<int>(std::lround(radians(360) * radius / spacing)); }

// Draws one number from `random`, so an added or dropped call changes all the draws that follow.
Colour varied(Colour colour, Random& random) {
    const double amount = random.between(-0.17, 0.17);
    return amount < 0 ? darker(colour, -amount) : lighter(colour, amount);
}

// One long, from its stalk on the origin down to its tip.
std::vector<Vec2> leafOutline(double halfWidth) {
    // The tip is given twice, which keeps it pointed while the other corners are rounded.
    return roundedOutline({{-halfWidth * 0.7, 0},
                           {halfWidth * 0.7, 0},
                           {halfWidth * 1.15, -0.5},
                           {0, -1},
                           {0, -1},
                           {-halfWidth * 1.15, -0.5}});
}

// `width` is half the width of the vein in the leaf's own measure, where the leaf is 1 long. It
// therefore grows with the leaf when the caller scales it.
Material veined(Colour colour, double width) {
    return Material(colour).inked(0.6).patterned(lighter(colour, 0.35), [width](const SurfacePoint& point) {
        return std::abs(point.position.x) < width ? 1 : 0;
    });
}

}  // namespace

// At the front, -90 degrees, the yaw comes to 0 and the frame keeps the axes of the building.
// Rolls added by a caller tilt about the wall's own x: a negative one leans the top inwards.
Transform onWall(double radius, double angle, double height) {
    return at(around(radius, angle, height)).yawed(angle + 90);
}

// `turn` shifts the whole ring by that many degrees from the front. A count of 0 adds nothing.
void ringOf(Model& model, const Model& piece, int count, double radius, double height, double turn) {
    for (int place = 0; place < count; ++place)
        model.add(piece, onWall(radius, front + turn + 360.0 * place / count, height));
}

Material weathered(Colour stone) {
    return Material(stone)
        .mottled(darker(stone, 0.1), {4, 3, 4}, 0.3)
        .spotted(darker(stone, 0.25), 3.5, 0.16)
        .glowing(0.12)
        .inked(0.75);
}

Material molten() { return Material(0xFF6A1E).mottled(0xFFC22E, {2.4, 7, 2.4}, 0.45).glowing().inked(0.4); }

// A ring of radius 19 and size 4.2 has 17 rocks. `seed` steers their sizes and tones, and each
// rock's shape has its own seed, `seed * 40 + place`: 120 to 136 for a seed of 3. Rings with
// different seeds share no rock as long as they have at most 40. The centres are at 0.4 of the
// size and the rocks reach 0.9 of it down, so they are bedded in the ground.
void boulders(Model& model, double radius, double size, Colour colour, std::uint64_t seed) {
    Random random(seed);
    const int count = countRound(radius, size * 1.7);
    for (int place = 0; place < count; ++place) {
        const double own = size * random.between(0.85, 1.2);
        model.newSolid();
        model.rock(around(radius, 360.0 * place / count, own * 0.4), {own * 1.1, own * 0.9, own}, seed * 40 + place,
                   weathered(varied(colour, random)));
    }
}

// `courses` must be at least 1, as the height is divided by it. It is also the seed, so walls with
// the same number of courses draw the same chances.
void masonry(Model& model, Drum wall, int courses, Colour colour) {
    Random random(courses);
    const double rise = (wall.top - wall.foot) / courses;
    model.newSolid();
    // A dark core, 2 inside the wall's face, fills the gaps between the stones, which would
    // otherwise show through to the far side.
    model.cone({0, wall.foot, 0}, {0, wall.top - 0.5, 0}, wall.footRadius - 2, wall.topRadius - 2,
               darker(colour, 0.65));
    for (int course = 0; course < courses; ++course) {
        const double height = wall.foot + rise * (course + 0.5), radius = wall.radiusAt(height);
        // Stones are about 1.6 times as wide as high, counted afresh for each course because the
        // radius changes. With three courses from 21.5 to 19 over a height of 19, the middle one
        // has radius 20.25 and 13 stones.
        const int count = countRound(radius, rise * 1.6);
        for (int place = 0; place < count; ++place) {
            // Each course is shifted by half a stone against the one below, so the upright joints
            // do not line up.
            const double angle = front + 360 * (place + course * 0.5) / count;
            const auto joint =
                model.joint(onWall(radius - random.between(2.2, 3), angle, height).pitched(random.between(-3, 3)));
            model.newSolid();
            // Half the width is half a stone's share of the circle, measured 1 inside the face:
            // about 4.65 for 13 stones at 20.25. Stones are 2.8 deep either way from a centre 2.2
            // to 3 inside the wall, so their faces vary from 0.2 behind it to 0.6 in front.
            model.box({}, {radians(180) * (radius - 1) / count, rise / 2, 2.8}, 1.5,
                      weathered(varied(colour, random)).inked(0.6));
        }
    }
}

void palisade(Model& model, Drum wall, Colour colour) {
    constexpr double girth = 3.1;
    Random random(3);
    // The centres are moved in by `girth`, so the outsides of the logs lie on the wall asked for.
    // The spacing is 1.85 radii where touching logs would need 2, so they overlap slightly and
    // leave no chinks. Foot and top use the same angle, so a log only leans in or out.
    const int count = countRound(wall.footRadius - girth, girth * 1.85);
    for (int place = 0; place < count; ++place) {
        const double angle = front + 360.0 * place / count;
        log(model, around(wall.footRadius - girth, angle, wall.foot), around(wall.topRadius - girth, angle, wall.top),
            girth, varied(colour, random));
    }
}

void log(Model& model, Vec3 from, Vec3 to, double radius, Colour colour) {
    // The joint's y axis points from one end to the other, so the log is built upright and its two
    // pale ends face along plus and minus y. The ends must not coincide, as they would give no
    // direction.
    const auto joint = model.joint(at(from).aimed(to - from));
    const Material bark = gear::wood(colour).belly(0xF5D596, 0.85, {0, 1, 0}).belly(0xF5D596, 0.85, {0, -1, 0});
    model.newSolid();
    model.cone({}, {0, length(to - from), 0}, radius, radius, bark.inked(0.7));
}

void rope(Model& model, Vec3 centre, double radius, Vec3 axis) {
    model.newSolid();
    // Two rings, 1.4 apart and each 1.7 thick, overlap and look like a rope wound twice. The axis
    // may have any length but 0.
    for (const double turn : {-0.7, 0.7})
        model.torus(centre + unit(axis) * turn, radius, 0.85, Material(gear::ropeColour).inked(0.4), axis);
}

void deck(Model& model, double height, double radius, Colour rim) {
    model.newSolid();
    model.cone({0, height - 2.5, 0}, {0, height, 0}, radius, radius,
               Material(planks).striped(darker(planks, 0.3), {1.2, 0, 4.4}, 0.14));
    // The rim is centred 1 below the floor and is 1.9 thick either way, so it stands 0.9 above the
    // planks as a low edge.
    model.torus({0, height - 1, 0}, radius, 1.9, gear::wood(rim).inked(0.7));
}

void slab(Model& model, double height, double radius, double thickness, Colour colour) {
    model.newSolid();
    model.cone({0, height - thickness, 0}, {0, height, 0}, radius, radius, weathered(colour), 1.3);
    // Chips out of the edge keep it from looking turned on a lathe.
    for (const double angle : {-150, -104, -38, 20, 130})
        model
            .limb(around(radius + 0.6, angle, height - thickness), around(radius - 0.2, angle + 3, height + 0.5), 0.7,
                  1.6, darker(colour, 0.25))
            .cut();
}

void skirt(Model& model, double height, double radius, double drop, Colour colour, double flare) {
    // Doubling keeps the count even, so outer and inner leaves still alternate where the ring
    // closes. A radius of 16.4 with a drop of 6.5 gives 13 pairs, 26 leaves. The outer ones sit
    // 0.6 further out and flare 6 degrees more, or neighbours would run into each other where they
    // overlap.
    const int count = 2 * countRound(radius, drop * 1.25);
    for (int place = 0; place < count; ++place) {
        const bool outer = place % 2 == 0;
        const auto joint = model.joint(onWall(radius + (outer ? 0.6 : 0), front + 360.0 * place / count, height)
                                           .rolled(-flare - (outer ? 6 : 0))
                                           .scaled(drop));
        model.newSolid();
        model.plate({}, leafOutline(0.36), 0.09, veined(outer ? colour : darker(colour, 0.2), 0.035));
    }
}

void rosette(Model& model, double height, double reach, Colour colour, int count) {
    for (int place = 0; place < count; ++place) {
        // A roll of -90 would lay a leaf flat; -84 lets it dip and -96 lifts it, so overlapping
        // neighbours part. The half step puts a gap between two leaves at the front.
        const auto joint = model.joint(
            onWall(0, front + 360.0 * (place + 0.5) / count, height).rolled(place % 2 == 0 ? -84 : -96).scaled(reach));
        model.newSolid();
        model.plate({}, leafOutline(0.24), 0.07, veined(place % 2 == 0 ? darker(colour, 0.15) : colour, 0.015), 0.2);
    }
}

// The foot of the door is at y = 0 of the frame. Its lower corners are given twice to stay square
// while the top is rounded, and the surround is open at the sill.
void doorway(Model& model, const Transform& where, const Material& inside, Colour frame) {
    const auto joint = model.joint(where);
    model.newSolid();
    model.plate({}, roundedOutline({{-4.2, 0}, {-4.2, 0}, {4.2, 0}, {4.2, 0}, {4.4, 10}, {-4.4, 10}}), 1.6, inside);
    model.curve({{{-5, 0, 0.5}, 1.5},
                 {{-4.8, 6.5, 0.5}, 1.4},
                 {{0, 10.6, 0.5}, 1.5},
                 {{4.8, 6.5, 0.5}, 1.4},
                 {{5, 0, 0.5}, 1.5}},
                Material(frame).inked(0.6));
}

void pennant(Model& model, const Transform& where, double height, Colour colour) {
    const auto joint = model.joint(where);
    model.newSolid();
    model.limb({}, {0, height, 0}, 1, 0.8, gear::wood(darkTimber).inked(0.7));
    model.ball({0, height + 0.8, 0}, 1.5, Material(gear::boneColour).inked(0.7));
    model.plate(at({0.8, height - 1.2, 0}),
                roundedOutline({{0, 0}, {0, 0}, {5, 0.4}, {11.5, -4.4}, {11.5, -4.4}, {5, -5}, {0, -8}, {0, -8}}), 0.8,
                Material(colour).glowing(0.3).inked(0.7));
}

// Hangs down from `where`, which is the middle of the top edge, to a point 17 below. The bone is
// turned by 90 degrees to lie across that edge as its rail.
void banner(Model& model, const Transform& where, Colour colour) {
    const auto joint = model.joint(where);
    model.newSolid();
    model.plate({}, {{-5, 0}, {5, 0}, {5, -13}, {0, -17}, {-5, -13}}, 0.9, Material(colour).glowing(0.3).inked(0.7));
    model.plate({}, {{0, -4}, {2.4, -8}, {0, -12}, {-2.4, -8}}, 1.1, Material(gear::boneColour).glowing(0.8).inked(0))
        .paint();
    model.add(gear::bone(12), at({0, 0, 0.8}).pitched(90));
}

void shield(Model& model, const Transform& where, Colour colour) {
    const auto joint = model.joint(where);
    const Material rings = Material(colour).patterned(gear::boneColour, [](const SurfacePoint& point) {
        // The distance leaves out z, so the ring stays a true circle seen from the front though
        // the shield bulges.
        const double fromCentre = std::hypot(point.position.x, point.position.y);
        return fromCentre > 1.9 && fromCentre < 3.7 ? 1 : 0;
    });
    model.newSolid();
    model.ellipsoid({}, {5.8, 5.8, 1.6}, rings.glowing(0.25).inked(0.7));
}

void tusk(Model& model, const Transform& where, double size) {
    // The curve is drawn 10 high and scaled, so `size` is the height and the thickness grows with
    // it.
    const auto joint = model.joint(where.scaled(size / 10));
    model.newSolid();
    model.curve({{{}, 1.45}, {{3, 3.2, 0}, 1.3}, {{3.8, 7, 0}, 0.85}, {{2.6, 10, 0}, 0.2}},
                Material(0xEBCB94).faded(gear::boneColour, {}, {0, 5, 0}).inked(0.8));
}

void skull(Model& model, const Transform& where, const Material& eyes) {
    const auto joint = model.joint(where);
    const Material bone = Material(gear::boneColour).inked(0.7);
    model.newSolid();
    model.ellipsoid({0, 1, 0}, {5, 4.2, 3.4}, bone);
    model.ellipsoid({0, -2.6, 1.8}, {3, 3, 2.6}, bone).blend(1.2);
    for (const double side : {-1, 1}) {
        model.limb({side * 1.7, 0.9, 3.2}, {side * 2.7, 1.5, 2.6}, 1.1, 1.4, eyes).paint();
        model.ball({side * 0.9, -1.9, 4.2}, 0.6, hollow).paint();
        model.limb({side * 1.5, -4.4, 2.8}, {side * 1.4, -7, 3}, 0.9, 0.2, bone);
    }
    // The horns come last because each tusk starts a solid of its own, after which nothing more
    // could be blended or painted on the skull.
    for (const double side : {-1, 1}) tusk(model, at({side * 3.6, 2.6, 0}).stretched({side, 1, 1}), 8);
}

void toadstool(Model& model, const Transform& where, Colour cap) {
    const auto joint = model.joint(where);
    model.newSolid();
    model.ellipsoid({0, 4.5, 0}, {4.4, 3.4, 4.4}, Material(cap).spotted(0xFFF3D9, 2.4, 0.36).inked(0.7));
    // The box reaches up to 4 and leaves the cap a flat underside. The stalk lies within the same
    // space, so it has to be added after the cut or it would be carved away.
    model.box({0, 1.5, 0}, {5, 2.5, 5}, 0, 0xFFF3D9).cut();
    model.limb({}, {0, 4, 0}, 1.7, 1.3, Material(0xFFF3D9).inked(0.7));
}

void tendril(Model& model, const Transform& where, double rear) {
    const auto joint = model.joint(where);
    // `rear` multiplies the heights alone: a smaller one gives a lower root with the same reach.
    const std::vector<Knot> knots{{{}, 4},
                                  {{6, 9 * rear, 0}, 3.3},
                                  {{4, 20 * rear, 0}, 2.5},
                                  {{8, 29 * rear, 0}, 1.7},
                                  {{13, 27 * rear, 0}, 1.1},
                                  {{11, 23 * rear, 0}, 0.5}};
    model.newSolid();
    model.curve(knots, Material(0xB87C40).faded(0x8FD83C, {0, 6, 0}, {0, 26 * rear, 0}).glowing(0.25).inked(0.8));
    for (int thorn = 1; thorn < 5; ++thorn) {
        // Thorns stand at 0.14, 0.28, 0.42 and 0.56 along the curve, on alternate sides. Each
        // starts on the middle line and is longer than the root's radius there by 2.8, so it
        // sticks out equally from thick and thin parts.
        const Knot root = alongCurve(knots, thorn * 0.14);
        model.limb(root.position, root.position + Vec3{(thorn % 2 == 0 ? -1 : 1) * (root.radius + 2.8), 1.6, 1}, 1.4,
                   0.2, Material(0xF2E3A8).inked(0.5));
    }
}

void brazier(Model& model, const Transform& where, double flicker) {
    const auto joint = model.joint(where);
    model.newSolid();
    model.cone({}, {0, 4.4, 0}, 2.6, 5, weathered(basalt), 0.9);
    model.ellipsoid({0, 4.4, 0}, {3.8, 1.2, 3.8}, molten());
    model.add(flameModel(13, flicker), at({0, 4, 1}));
}

void sparkle(Model& model, Vec3 centre, double size, Colour colour) {
    constexpr double waist = 0.2;
    model.newSolid();
    model.plate(
        at(centre).scaled(size),
        {{0, 1.15}, {waist, waist}, {1, 0}, {waist, -waist}, {0, -1.15}, {-waist, -waist}, {-1, 0}, {-waist, waist}},
        0.1, Material(colour).glowing().inked(0));
}

void crystal(Model& model, const Transform& where, double height, double radius, const Material& material) {
    // The greatest of three measures, so a point is inside only where all are negative: within the
    // six sides, below the slanting tip and above the ground. The sides widen from 0.72 of the
    // radius at the foot towards the full radius at `height`. With a radius of 5 and a height of
    // 20, the tip takes over from about 13 up. The function copies its values, so it can outlive
    // this call.
    const auto distance = [=](const Vec3& point) {
        const double x = std::abs(point.x), z = std::abs(point.z);
        const double across = std::max(z, x * 0.866 + z * 0.5);
        const double side = across - radius * (0.72 + 0.28 * point.y / height);
        return std::max({side, across * 0.83 + (point.y - height) * 0.55, -point.y});
    };
    model.newSolid();
    // The corners of the hexagon lie along x at radius / 0.866, about 1.155 radii, so the bounds
    // need 1.2 there while one radius is enough along z.
    model.shape(where, {distance, {{-radius * 1.2, 0, -radius}, {radius * 1.2, height, radius}}}, material);
}

}  // namespace art::kit
