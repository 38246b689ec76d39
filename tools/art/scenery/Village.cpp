/*
 * Builds the tribe's dwellings, defences, stores and ornaments from simple shapes. Builders that
 * take a seed vary by it, and the others give the same model for the same colours. Larger pieces
 * reuse smaller ones, such as tusks and skulls from Relics, flames from Flame and the berry
 * basket, each added through a transform. Order matters inside a builder: hollows are cut before
 * their contents go in, and paint follows the surface it marks.
 */
#include "scenery/Village.h"

#include "base/Random.h"
#include "motifs/Flame.h"
#include "scenery/Foliage.h"
#include "scenery/Relics.h"

namespace art::scenery {
namespace {

constexpr Colour timber = 0xA8703E;
constexpr Colour rope = 0xE6C88A;
constexpr Colour ochre = 0xD8452E;
constexpr Colour doorway = 0x34201A;
constexpr Colour snow = 0xF4FAFF;

Material wood() { return Material(timber).mottled(darker(timber, 0.2), {1.2, 8, 1.2}); }

void addBerryHeap(Model& model, Vec3 centre, int layers, Random& random) {
    constexpr double radius = 2.7;
    for (int layer = 0; layer < layers; ++layer) {
        // Each layer is a single ring of berries, one ring smaller than the layer below, so the
        // heap is hollow inside. Four layers give 18 + 12 + 6 + 1 = 37 berries. The floor of 1
        // places the top berry and keeps the division by count from dividing by zero.
        const int ring = layers - 1 - layer, count = std::max(ring * 6, 1);
        for (int i = 0; i < count; ++i) {
            // Half a step of turn per layer sets berries over the gaps of the ring below.
            const Vec3 offset = around(ring * radius * 1.6, (i + layer * 0.5) * 360 / count, layer * radius * 1.15);
            addBerry(model, centre + offset, radius, random);
        }
    }
}

}  // namespace

Model hut(Colour thatch) {
    constexpr int bundles = 22;
    Model model;
    model.cone({}, {0, 22, 0}, 19, 18, Material(0xC98F5A).striped(ochre, {0, 14, 0}, 0.15));
    model.limb({-3, 0, 19}, {-3, 8, 19}, 6, 5.5, doorway).cut();
    model.newSolid();
    // Each Vec3 only carries three numbers for one tier of thatch. The upper hem at 31 hangs below
    // the lower top at 36, so the tiers overlap.
    for (const auto [top, hem, radius] : {Vec3{36, 20, 23}, Vec3{47, 31, 15}}) {
        model.cone({0, hem, 0}, {0, top, 0}, radius - 1, 2, thatch);
        for (int i = 0; i < bundles; ++i) {
            const Material straw = Material(darker(thatch, i % 3 * 0.07)).inked(0.4);
            // Bundles end alternately at the hem and one unit lower, for a ragged edge. The cone
            // behind them fills the gaps.
            model.limb({0, top, 0}, around(radius, i * 360.0 / bundles, hem - i % 2), 1.5, radius * 0.125, straw);
        }
    }
    model.torus({0, 47, 0}, 2.6, 1.3, ochre);
    for (const double side : {-1, 1}) {
        model.limb({0, 46, 0}, {side * 4, 55, 0}, 1.2, 1, timber);
        // The tusks stand 8 units either side of the door at x = -3. A negative x stretch mirrors
        // the right one, so both tips curve in over the doorway.
        model.add(tusk(), at({-3 + side * 8, 0, 21}).stretched({-side * 0.4, 0.4, 0.4}));
    }
    return model;
}

Model tent(Colour hide) {
    Model model;
    const Material painted = Material(hide).patterned(ochre, [](const SurfacePoint& point) {
        // The arcsine of a sine is a triangle wave, here about 2 units up and down. The factor 10
        // must stay whole, or the zigzag would break where the angle jumps from pi to -pi.
        const double zigzag = std::asin(std::sin(std::atan2(point.position.z, point.position.x) * 10)) * 1.3;
        // With the edges given high to low, paint is full within 1.6 units of the line and gone
        // beyond 2.
        return smoothStep(2, 1.6, std::abs(point.position.y - 24 + zigzag));
    });
    model.cone({}, {0, 44, 0}, 22, 2.5, painted.mottled(darker(hide, 0.12), {7, 7, 7}, 0.25));
    model.cone({-2, -1, 20}, {-1, 21, 12}, 8, 0.5, doorway).cut();
    // The negative radius starts each pole on the far side of the axis, so all five cross at a
    // height of 43, just under the tent's tip at 44.
    for (int i = 0; i < 5; ++i) model.limb(around(-2, i * 72, 39), around(6, i * 72, 55), 1.2, 1, timber);
    // Steps of 32 degrees from -58 to 230 leave a gap of 72 degrees, where the doorway is.
    for (int i = 0; i < 10; ++i) model.rock(around(22, i * 32 - 58, 1), {3.6, 3, 3.6}, i, 0xA29C98);
    return model;
}

Model igloo() {
    Model model;
    const Material blocks = Material(snow).patterned(0xA4C6E4, [](const SurfacePoint& point) {
        const double course = point.position.y / 6.5;
        // Courses are 6.5 units high, and each is shifted by half a block from the one below, as
        // in brickwork. The first 13% of a course and 7% of a block are drawn as seams.
        const double along = std::atan2(point.position.z, point.position.x) * 1.9 + std::floor(course) * 0.5;
        return course - std::floor(course) < 0.13 || along - std::floor(along) < 0.07 ? 1.0 : 0.0;
    });
    model.ball({0, 2, 0}, 24, blocks);
    model.cone({0, 3, 0}, {-10, 3, 29}, 11.5, 11.5, blocks, 2);
    model.limb({-8, 2, 24}, {-11, 2, 32}, 8, 8, 0x2C3458).cut();
    // This cut comes last because the dome, the tunnel and the doorway all reach below the ground.
    model.box({0, -20, 0}, {45, 20, 45}, 0, snow).cut();
    return model;
}

Model stake(int seed) {
    Random random(seed);
    Model model;
    const auto leaning = model.joint(Transform{}.pitched(random.between(-5, 5)));
    const double height = random.between(15, 20);
    model.cone({}, {0, height, 0}, 3.5, 3.3, wood());
    model.cone({0, height, 0}, {0, height + 7, 0}, 3.3, 0.4, 0xEBC88C).blend(0.3);
    model.torus({0, 9, 0}, 3.4, 0.9, Material(rope).inked(0.4));
    return model;
}

Model gatePost() {
    Model model;
    model.cone({}, {0, 38, 0}, 5.6, 4.8, wood());
    for (const double height : {7.0, 9.5, 33.0}) model.torus({0, height, 0}, 5.3, 1.1, Material(rope).inked(0.5));
    // The middle point of the lower edge is 4 units higher than the corners, which gives the
    // banner a swallowtail.
    model.plate(at({0, 31, 6}), {{-5, 0}, {5, 0}, {5, -17}, {0, -13}, {-5, -17}}, 1.2, ochre);
    model.ball({0, 25, 6}, 2.6, 0xFFF0C8).paint();
    for (const double side : {-1, 1}) {
        model.add(tusk(), at({side * 4, 31, 0}).stretched({-side * 0.42, 0.42, 0.42}).pitched(45));
    }
    model.cone({0, 37, 0}, {0, 42, 0}, 4.5, 7, 0x8C8890, 1);
    model.add(flameModel(16), at({0, 41, 0}));
    return model;
}

Model berryBasket(int seed) {
    Random random(seed);
    Model model;
    model.cone({}, {0, 9, 0}, 6, 8, Material(0xD2A05A).striped(0xA06E38, {0, 2.6, 0}));
    model.torus({0, 9, 0}, 7.8, 1.2, rope);
    addBerryHeap(model, {0, 11, 0}, 2, random);
    return model;
}

Model berryHoard(int seed) {
    Random random(seed);
    Model model;
    model.cone({}, {0, 5, 0}, 15, 17, Material(0xD2A05A).striped(0xA06E38, {0, 2.6, 0}));
    model.torus({0, 5, 0}, 16.5, 1.5, rope);
    addBerryHeap(model, {0, 7, 0}, 4, random);
    // The basket starts its own Random from the same seed, so it leaves the draws for the loose
    // berries alone.
    model.add(berryBasket(seed), at({-15, 0, 15}).scaled(0.85));
    for (const double x : {4, 12}) addBerryHeap(model, {x, 2.5, 24 - x * 0.4}, 1, random);
    return model;
}

Model campfire(int seed) {
    Model model;
    model.cone({}, {0, 1, 0}, 10, 10, 0x4A3430);
    // The seed shapes only these stones; the logs and the fire don't use it.
    for (int i = 0; i < 9; ++i) model.rock(around(11, i * 40, 1.5), {3.6, 3, 3.6}, seed + i, 0xA29C98);
    for (int i = 0; i < 4; ++i) model.limb(around(7.5, i * 90 + 40, 2), {0, 5, 0}, 1.8, 1.6, darker(timber, 0.3));
    model.add(flameModel(18), at({0, 3, 1}));
    return model;
}

Model totem() {
    constexpr double faceHeight = 16;
    Model model;
    double foot = 0;
    for (const Colour colour : {Colour(0x3FA090), ochre, Colour(0xE8AE3C)}) {
        // The joint lifts the origin to the foot of this face, so all three share the same
        // coordinates. It ends with the loop body, before the wings and skull, which are placed
        // from the ground.
        const auto face = model.joint(at({0, foot, 0}));
        model.newSolid();
        model.cone({}, {0, faceHeight, 0}, 8, 8, colour, 2);
        model.box({0, 4, 8}, {4.5, 1.6, 3}, 1, 0xFFF4DC).paint();
        model.limb({0, 9, 7}, {0, 7, 11}, 2, 0.9, timber);
        for (const double side : {-1, 1}) {
            model.ball({side * 3.6, 11, 6.2}, 2.4, 0xFFF4DC);
            model.ball({side * 3.6, 11.5, 8.4}, 1.2, doorway).paint();
        }
        foot += faceHeight;
    }
    const Material feathers = Material(0xFFF4DC).striped(ochre, {7, 0, 0});
    for (const double side : {-1, 1}) {
        model.plate(at({0, 38, 0}).stretched({side, 1, 1}), {{6, -5}, {17, -3}, {24, 8}, {6, 5}}, 2.4, feathers);
    }
    // The skull's snout points along +x, so the quarter turn brings it round to the front.
    model.add(hornedSkull(), at({0, foot - 1, 0}).yawed(-90).scaled(0.5));
    return model;
}

Model canoe() {
    Model model;
    const auto afloat = model.joint(Transform{}.yawed(20));
    model.curve({{{-22, 6, 0}, 1.5}, {{-11, 3, 0}, 6}, {{11, 3, 0}, 6}, {{22, 6, 0}, 1.5}}, timber);
    model.ellipsoid({0, 8, 0}, {17, 6.5, 5.4}, 0xE2B877).cut();
    // The basket stands in the hollow, so it must be added after the cut.
    model.add(berryBasket(0), at({5, 2, 0}).scaled(0.6));
    model.limb({-6, 7, -3}, {-14, 2, 13}, 0.9, 1.8, rope);
    return model;
}

Model snowman() {
    Model model;
    model.ball({0, 9, 0}, 12, snow);
    model.ball({0, 23, 0}, 9, snow);
    model.ball({0, 35, 0}, 7, snow);
    model.torus({0, 29.5, 0}, 6, 2, Material(0xE8A23C).spotted(0x6E4528, 3));
    model.limb({0, 35, 6}, {2, 34, 13}, 1.5, 0.4, 0xF07A28);
    model.add(bones(1), at({0, 41, 0}).scaled(0.6));
    for (const double side : {-1, 1}) {
        // Eyes, arms and the rest are placed by hand from the snowballs' centres at 9, 23 and 35,
        // so moving a ball means moving what sits on it.
        model.ball({side * 2.7, 38, 5.6}, 1.1, doorway);
        model.limb({side * 7, 24, 0}, {side * 19, 29 + side * 3, 1}, 1.1, 0.8, timber);
    }
    return model;
}

Model warningPole() {
    Model model;
    // Naming only covered leaves both colours at Stone's own defaults, not those of mossyStone.
    model.add(pebbles(3, {.covered = 0}), at({0, 0, 1}));
    model.limb({}, {1, 30, 0}, 2.4, 2, wood());
    model.plate(at({0, 23, 2.5}), {{-9, 1}, {10, 2}, {8, -10}, {4, -6}, {1, -13}, {-3, -6}, {-8, -11}}, 1.2, ochre);
    model.add(skull(), at({1, 25, 0}).yawed(-35).scaled(0.58));
    return model;
}

}  // namespace art::scenery
