/*
 * Builds single stones and rocky landmarks out of rounded rocks, slabs and other simple shapes.
 * Each builder starts a Random from its seed, fills a Model and returns it, so the same arguments
 * give the same shape. The helpers draw from the builder's Random by reference, so a draw added or
 * moved in one step alters the steps after it. Rocks and slabs take their look from
 * Stone::material, which lays settled cover over bare rock.
 */
#include "scenery/Rocks.h"

#include "base/Random.h"

namespace art::scenery {
namespace {

// Darkens a copy of the stone, by up to 0.14 and in its rock colour alone, so neighbouring rocks
// stand apart while their cover still matches.
void addRock(Model& model, Vec3 centre, Vec3 radii, const Stone& stone, Random& random) {
    Stone shade = stone;
    shade.rock = darker(stone.rock, random.between(0, 0.14));
    model.rock(centre, radii, random.below(1000), shade.material());
}

// An upright prism with uneven sides.
void addSlab(Model& model, Vec3 centre, double radius, double height, const Material& material, Random& random) {
    constexpr int sides = 6;
    std::vector<Vec2> outline(sides);
    const double turn = random.between(0, 360);
    for (int i = 0; i < sides; ++i) {
        // Corners are 60 degrees apart and shift by at most 12, so neighbours keep at least 36
        // degrees between them and the outline can't cross itself.
        outline[i] = polar(radius * random.between(0.9, 1.1), radians(turn + i * 60 + random.between(-12, 12)));
    }
    // The plate is 4 thick and the joint stretches it by height / 4, so a height of 26 gives 4 *
    // 6.5 = 26.
    const auto level = model.joint(at(centre).stretched({1, height / 4, 1}));
    model.plate(Transform{}.rolled(90), outline, 4, material);
}

// Deals one stone into each equal slice of the half circle that faces the viewer, so they can't
// all gather in one spot. A count of 3 gives slices of 60 degrees.
void addRubble(Model& model, double radius, int count, const Stone& stone, Random& random) {
    for (int i = 0; i < count; ++i) {
        const double size = random.between(3, 6.5), angle = -180.0 * (i + random.unit()) / count;
        addRock(model, times(around(radius, angle, 1.5), {1, 1, 0.7}), {size, size * 0.8, size}, stone, random);
    }
}

}  // namespace

Material Stone::material() const {
    // The amount is copied into the lambda because the material can outlast this Stone: addRock
    // calls this on a local copy.
    const auto settled = [amount = covered](const SurfacePoint& point) {
        // On a level top, covered at 0.45 gives 1 + 0.34, so cover begins only where the noise
        // passes about 0.32. At 0.95 the sum is 1.71, and only noise below about -0.16 leaves thin
        // spots.
        const double lie = point.normal.y + solidNoise(point.position / 5) * 0.7 + amount * 0.75;
        return smoothStep(1.56, 1.6, lie);
    };
    return Material(rock).mottled(darker(rock, 0.09), {9, 3, 9}).patterned(cover, settled).inked(0.75);
}

Model boulder(int seed, const Stone& stone) {
    Random random(seed);
    Model model;
    addRock(model, {0, 6, 0}, {random.between(11, 15), random.between(10, 14), 11}, stone, random);
    addRubble(model, 14, 2, stone, random);
    return model;
}

Model pebbles(int seed, const Stone& stone) {
    Random random(seed);
    Model model;
    addRubble(model, 6, 3, stone, random);
    return model;
}

Model crag(int seed, const Stone& stone) {
    Random random(seed);
    Model model;
    addRock(model, {0, 17, -3}, {14, random.between(30, 40), 13}, stone, random);
    for (const double side : {-1, 1}) {
        // The joint ends with the loop body, so the second tilt doesn't build on the first and the
        // rubble stays level.
        const auto leaning = model.joint(at({side * 12, 0, 3}).pitched(side * -10));
        addRock(model, {0, 7, 0}, {10, random.between(13, 25), 10}, stone, random);
    }
    addRubble(model, 19, 3, stone, random);
    return model;
}

Model hoodoo(int seed, const Stone& stone) {
    Random random(seed);
    Model model;
    double height = 0;
    for (const double radius : {16.0, 12.5, 9.0, 7.5, 13.5}) {
        const double thickness = random.between(8, 13);
        const Stone band{mix(stone.rock, random.chance(0.5) ? stone.cover : 0xA8553A, 0.3), stone.cover, stone.covered};
        // Each band overlaps the next so that no gap opens: at a thickness of 10 it spans -4 to
        // 12, while the next one's base is at 10.
        const Vec3 centre{random.between(-2, 2), height + thickness * 0.4, 0};
        addRock(model, centre, {radius, thickness * 0.8, radius * 0.9}, band, random);
        height += thickness;
    }
    addRubble(model, 17, 2, stone, random);
    return model;
}

Model rockColumns(int seed, const Stone& stone) {
    Random random(seed);
    Model model;
    for (int i = 0; i < 7; ++i) {
        const Vec3 foot = i == 0 ? Vec3{} : around(12, i * 60);
        // Columns nearer the viewer are shorter, so they don't hide those behind: at z = 10 a
        // column loses 11 units.
        const double height = random.between(16, 32) - foot.z * 1.1;
        const Vec3 middle = foot + Vec3{0, height / 2, 0};
        model.newSolid();
        addSlab(model, middle, 5.5, height * 1.3, stone.material(), random);
        // Levels a slab that was made too tall. For a height of 20 the slab spans -3 to 23 and the
        // box starts at 20. The box is wide enough to reach the neighbours, hence a new solid for
        // each column.
        model.box(middle + Vec3{0, height, 0}, {12, height / 2, 12}, 0, stone.cover).cut().blend(0.6);
    }
    return model;
}

Model cliffFace(int seed, const Stone& stone, double height) {
    Random random(seed);
    Model model;
    const Stone pale{lighter(stone.rock, 0.12), stone.cover, stone.covered};
    const Stone dark{darker(stone.rock, 0.12), stone.cover, stone.covered};
    const double width = random.between(12, 18), ledge = height * random.between(0.4, 0.65);
    // With a height of 100 and a ledge at 50, this rock reaches about 62 and the upper one spans
    // 30 to 120, so they overlap before the box cuts the top level at 100.
    addRock(model, {0, ledge * 0.4, 1}, {width, ledge * 0.85, 12}, dark, random);
    addRock(model, {random.between(-3, 3), (ledge + height) / 2, 0}, {width, (height - ledge) * 0.9, 11}, pale, random);
    model.box({0, height + 20, 0}, {30, 20, 30}, 0, stone.cover).cut();
    const double toe = random.between(4, 10);
    if (seed % 2 == 0) addRock(model, {random.between(-6, 6), 2, 12}, {toe, toe * 1.2, toe * 0.8}, stone, random);
    return model;
}

Model crystals(int seed, Colour colour) {
    Random random(seed);
    Model model;
    for (const double lean : {0, -26, 24, -55, 52}) {
        const double height = (30 - std::abs(lean) * 0.33) * random.between(0.8, 1.1), width = height * 0.15;
        const auto shard =
            model.joint(at({-lean * 0.08, 0, std::abs(lean) * 0.08}).pitched(lean).yawed(seed * 25 + lean));
        const auto distance = [=](const Vec3& p) {
            const double sides = std::max(std::abs(p.x), std::abs(p.x) * 0.5 + std::abs(p.z) * 0.866);
            // The largest of three limits wins: six upright sides, a sloping tip and a level foot.
            // The factor 0.55 is about 1 / sqrt(1.5 * 1.5 + 1), which keeps the tip's value close
            // to a true distance.
            return std::max({sides - width, (sides * 1.5 + p.y - height) * 0.55, -p.y});
        };
        const Material glass = Material(darker(colour, 0.2)).faded(lighter(colour, 0.4), {}, {0, height, 0});
        // The hexagon's corners lie width / 0.866, about 1.155 widths, from the axis, so 1.2
        // widths encloses them.
        const Extent extent{{-width * 1.2, 0, -width * 1.2}, {width * 1.2, height, width * 1.2}};
        model.shape({}, {distance, extent}, glass.glowing(0.3).inked(0.6));
    }
    return model;
}

Model rockArch(int seed, const Stone& stone) {
    Random random(seed);
    Model model;
    for (int angle = 0; angle <= 180; angle += 18) {
        const Vec2 place = polar(34, radians(angle));
        const double size = 17 - place.y * 0.17 + random.between(-1, 1);
        addRock(model, {place.x, place.y * 1.5 + 3, 0}, {size, size * 0.85, size * 0.85}, stone, random);
    }
    addRubble(model, 44, 4, stone, random);
    return model;
}

Model caveMouth(int seed, const Stone& stone) {
    Random random(seed);
    Model model;
    addRock(model, {0, 18, -12}, {42, 42, 24}, stone, random);
    model.limb({0, 0, 14}, {0, 14, 12}, 19, 17, Material(0x1C1020).glowing()).cut();
    // The arch and the eyes go in after the mouth is cut, or the cut would take them too. The arch
    // runs its own Random, so it doesn't disturb the draws here.
    model.add(rockArch(seed, stone), at({0, 0, 9}).stretched({0.78, 0.72, 0.8}));
    for (const double side : {-1, 1}) {
        addRock(model, {side * 40, 8, -2}, {14, 19, 14}, stone, random);
        model.ellipsoid({side * 4.5, 15, 6}, {2.3, 1.5, 1}, Material(0xFFD84A).glowing().inked(0));
    }
    return model;
}

Model volcano(int seed, const Stone& stone) {
    constexpr double height = 46;
    Random random(seed);
    Model model;
    const Material slope = Material(stone.rock).faded(darker(stone.rock, 0.4), {0, 5, 0}, {0, height, 0});
    const Material lava = Material(0xF5481A).faded(0xFFC83A, {0, 5, 0}, {0, height, 0}).glowing().inked(0);
    model.cone({}, {0, height, 0}, 40, 16, slope);
    for (int i = 0; i < 12; ++i) {
        const double angle = i * 30 + random.between(-6, 6);
        const Knot lip{around(16, angle, height + random.between(-2, 2)), 3.5};
        const Knot foot{around(random.between(44, 52), angle, -5), 8};
        model.curve({lip, {around(25, angle, 19), 7.5}, foot}, slope).blend(3);
    }
    model.ellipsoid({0, height + 3, 0}, {13, 7, 13}, Material(0xFFD84A).glowing()).cut();
    for (const double angle : {-62, -118}) {
        const Knot bend{around(26, angle + 12, 33), 3.4}, turn{around(33, angle - 6, 19), 4};
        model.curve({{around(17, angle, height + 2), 4.5}, bend, turn, {around(45, angle + 5, 0), 4.5}}, lava).paint();
    }
    addRubble(model, 54, 7, stone, random);
    // Smoke gets a solid of its own, so its puffs blend with one another and not with the slopes.
    model.newSolid();
    const Material smoke =
        Material(0xE8905C).faded(0x9C8C98, {0, height, 0}, {0, height + 26, 0}).glowing(0.4).inked(0.4);
    for (int puff = 0; puff < 9; ++puff) {
        // The square makes the plume bend over more and more: before jitter, puff 2 is at x = 1.6
        // and puff 8 at 25.6.
        const Vec3 centre{puff * puff * 0.4 + random.between(-4, 4), height + 9 + puff * 3.6, -4};
        model.ball(centre, 3.5 + puff * 0.8, smoke).blend(0.6);
    }
    return model;
}

}  // namespace art::scenery
