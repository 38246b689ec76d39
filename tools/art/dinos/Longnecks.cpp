/*
 * Describes the long-necked animals and draws what sets them apart. Each adult's function fills an
 * Anatomy and names an adorn function, which adds such things as spines, moss, flowers or feathers
 * to a rig. Ornaments on the body take their frames from onBack or alongBack, and those on the
 * head from the rig's head frame, so they are placed relative to the animal and not to the ground.
 * The young start from hatchlingOf and then get a head position of their own.
 */
#include "dinos/Ornaments.h"
#include "dinos/Roster.h"

namespace art::dinos {
namespace {

constexpr Colour leafGreen = 0x58C23E;

void adornBrachiosaurus(Rig& rig) {
    addSpines(rig, {-0.8, -0.2, 5}, 2.6, rig.hide.marking);
    // The tall arch of its nose.
    const auto inHead = rig.model.joint(rig.head);
    const double growth = rig.anatomy.growth;
    // The square root keeps the arch large on a young animal: at growth 0.57 it still has 0.75 of
    // its full size.
    rig.model.ellipsoid({2, 8, 0}, Vec3{5.6, 5.8, 3.6} * std::sqrt(growth),
                        Material(rig.hide.skin).faded(0xE8562C, {0, 7, 0}, {0, 12, 0}));
}

void addFlower(Model& model, const Transform& where, Colour colour) {
    const auto inFlower = model.joint(where);
    // Neighbouring petals have their centres 2.1 apart and a radius of 1.3, so they overlap and
    // can blend into one ring round the middle.
    for (int petal = 0; petal < 5; ++petal) {
        model.ball(around(1.8, petal * 72), 1.3, Material(colour).glowing(0.4).inked(0.5)).blend(0.1);
    }
    model.ball({0, 0.8, 0}, 1.15, Material(0xFFD23C).inked(0.4));
}

// The healer carries a garden of herbs on its back, and a sprig in its mouth.
void adornBrontosaurus(Rig& rig) {
    Model& model = rig.model;
    const Material moss = Material(leafGreen).mottled(0x86DC52, {3, 3, 3});
    // Three rows of four clumps, one along the top and one leaning to each side. The row's size,
    // from 0.5 to 1, becomes a scale from 0.75 to about 1.1.
    for (const double lean : {-28.0, 0.0, 28.0}) {
        alongBack(rig, {0.2, 1.15, 4, lean}, [&](double size) {
            model.ellipsoid({0, -0.6, 0}, Vec3{4.8, 2.8, 4.6} * (0.4 + 0.7 * size), moss).blend(0.8);
        });
    }
    model.newSolid();
    // A plain loop serves here because the pink flowers are staggered, which mirroring could not
    // do: side -1 sits at 0.40 along the back and side 1 at 0.70. The leans and rolls carry the
    // sign of side so that the two sides tip opposite ways.
    for (const double side : {-1.0, 1.0}) {
        addFlower(model, rig.onBack(0.55 + 0.15 * side, 30 * side).moved({0, 3, 0}).rolled(25 * side), 0xFF8FC0);
        addFlower(model, rig.onBack(1.06, 22 * side).moved({0, 2.6, 0}).rolled(25 * side).scaled(0.8), 0xFFFFFF);
        const Transform sprig = rig.head.moved({9, -4.4, 5 * side}).rolled(100 * side);
        for (const double splay : {-32.0, 28.0})
            addFeather(model, sprig.pitched(splay).yawed(50), 8.5, 2.3, leafGreen, 0x86DC52);
    }
    addPlume(rig, rig.onBack(0.75), {3, -30, 40, 10, 0x2F9E44, 0x86DC52});
}

void adornPlesiosaur(Rig& rig) {
    constexpr Colour coral = 0xFF7F73, pale = 0xFFC9A8;
    addSpines(rig, {-0.62, 1.55, 8}, 3.8, coral);
    addPlume(rig, rig.onBack(1.9).moved({0, -1.5, 0}), {3, 45, 125, 9, coral, pale});
    rig.model.bothSides([&](double) {
        addPlume(rig, rig.head.moved({-4, 1, 7.5}).yawed(35), {3, 35, 110, 9, coral, pale});
    });
}

}  // namespace

// The chest lies 4 units higher than the hip, so the back slopes up towards the neck. bodyPlace
// takes its axis from the same two points, and the patches follow that slope.
Anatomy brachiosaurus() {
    return {.size = 0.95,
            .hide = {0xFFC233, 0xFFF4CC, 0xC2661E, Markings::patches, 6.5},
            .hip = {{-10, 18}, 10.5},
            .chest = {{3, 22}, 11.5},
            .head = {{13, 54}, 8},
            .neckRoot = 7.6,
            .neckTop = 4,
            .neckBow = 2,
            .tail = {19, 6.4, 2},
            .limbs = {.gait = Gait::fourLegs, .hind = 5.2, .fore = 5, .stride = 4.2},
            .face = {.snout = 9, .girth = 6.2, .depth = 0.82, .eye = 4.2, .lid = 0.16, .lashes = true},
            .portrait = {{2, 0, 0}, 17},
            .adorn = adornBrachiosaurus};
}

Anatomy babyBrachiosaurus() {
    Anatomy baby = hatchlingOf(brachiosaurus(), 0.57, 1.65);
    // This must come after hatchlingOf, as it replaces the head position in the returned anatomy;
    // the adult's is {13, 54}.
    baby.head.position = {11, 48};
    return baby;
}

Anatomy brontosaurus() {
    return {.size = 1.1,
            .hide = {0x6F92F0, 0xE9F0FF, 0x4258BE, Markings::stripes, 7.5},
            .hip = {{-9, 20}, 13.5},
            .chest = {{3, 19}, 12.5},
            .head = {{20, 50}, 8.2},
            .neckRoot = 8.4,
            .neckTop = 4,
            .neckBow = 5,
            .tail = {28, 8, 15},
            .limbs = {.gait = Gait::fourLegs, .hind = 6.2, .fore = 5.6, .stride = 4.4},
            .face = {.snout = 9.5,
                     .girth = 6.4,
                     .depth = 0.92,
                     .eye = 4.1,
                     .iris = 0x3C9A48,
                     .scowl = -0.3,
                     .lid = 0.24,
                     .blush = true},
            .portrait = {{2, -1, 0}, 17},
            .adorn = adornBrontosaurus};
}

// For this gait addLimbs reads reach and no leg sizes, so hind, fore and stride are left out. The
// rear flippers get 0.8 of the reach, 12.8 here.
Anatomy plesiosaur() {
    return {.size = 1.1,
            .hide = {0x35C4E8, 0xE6FCF6, 0x1878C0, Markings::spots, 6, 0.7},
            .hip = {{-10, 10}, 9},
            .chest = {{2, 11.5}, 10.5},
            .head = {{14, 43}, 8.2},
            .neckRoot = 6.6,
            .neckTop = 3.7,
            .neckBow = 3.4,
            .tail = {17, 5.6, 7},
            .limbs = {.gait = Gait::flippers, .reach = 16},
            .face = {.snout = 11,
                     .girth = 5,
                     .depth = 0.85,
                     .gape = 5,
                     .teeth = 3,
                     .eye = 4.2,
                     .iris = 0x2456B0,
                     .scowl = 0.25},
            .adorn = adornPlesiosaur};
}

Anatomy babyPlesiosaur() {
    Anatomy baby = hatchlingOf(plesiosaur(), 0.62, 1.55);
    baby.head.position = {12, 37};
    return baby;
}

}  // namespace art::dinos
