/*
 * Describes the horned and plated dinosaurs and builds what they wear. Each species is an Anatomy
 * whose `adorn` callback is later handed a Rig and adds horns, frills, studs or plates to its
 * model. Parts are placed inside joints on the head or along the back, and a joint holds until its
 * variable goes out of scope, so the order of calls matters. Sizes that depend on `growth` let a
 * hatchling share its parent's callback.
 */
#include "dinos/Ornaments.h"
#include "dinos/Roster.h"

namespace art::dinos {
namespace {

// Works in the head's own units and closes its joint on return, so callers may go on to place
// things along the back. A length of 14 takes the brow horns 10.08 forward and up and the nose
// horn 5.88 up. The nose horn's root is worked out from the face, so it follows a longer or deeper
// snout.
void addThreeHorns(Rig& rig, double length) {
    const Face& face = rig.anatomy.face;
    const auto inHead = rig.model.joint(rig.head);
    rig.model.bothSides([&](double) {
        const Vec3 root{2.2, 7.8, 3.6};
        addHorn(rig.model, root, root + Vec3{0.72, 0.72, 0.2} * length, 2 + length * 0.04, {length * 0.08, -0.8, 0});
    });
    const Vec3 nose{face.snout + 1, face.girth * face.depth - 4.2, 0};
    addHorn(rig.model, nose, nose + Vec3{0.16, 0.42, 0} * length, 2.1);
}

void addStuds(Rig& rig, double radius, const Material& material) {
    // The middle row runs further down the back than the two beside it. Each stud starts 0.6 below
    // the surface so that no gap shows under it.
    for (const double lean : {-38.0, 0.0, 38.0}) {
        alongBack(rig, {0.25, lean == 0 ? 1.6 : 1.2, lean == 0 ? 5 : 3, lean}, [&](double size) {
            rig.model.limb({0, -0.6, 0}, {-0.3 * radius, radius * size * 1.2, 0}, radius * size, 0.7, material);
        });
    }
}

void adornTriceratops(Rig& rig) {
    // The horns shrink faster than the frill, by growth to the power 1.5. Fully grown, the span is
    // 18.5 and the horns 14; at a hatchling's 0.55 they are about 15.4 and 5.7.
    const double growth = rig.anatomy.growth, span = 11.5 + 7 * growth;
    addFrill(rig, {{-4, 1, 0}, span, span, 20, 24, 112, 4, 0xE2502C, 0xFFB534, 0xF57F2A, 3.2 * growth});
    addThreeHorns(rig, 14 * growth * std::sqrt(growth));
}

void adornGiantTriceratops(Rig& rig) {
    addFrill(rig, {{-4, 1, 0}, 20, 19.5, 20, 24, 116, 5, 0xFFD23C, 0xD0283C, 0x6A1630, 5.6});
    addThreeHorns(rig, 19);
    addStuds(rig, 4, Material(0xFF7A2A).faded(0xFFE070, {}, {0, 5, 0}).glowing(0.4));
    // Opened only after the studs, which are placed along the back and would otherwise be carried
    // off with the head.
    const auto inHead = rig.model.joint(rig.head);
    const Material metal = Material(gold).glossy().glowing(0.25);
    rig.model.bothSides([&](double) {
        rig.model.torus({5.8, 10.3, 4.4}, 2.4, 0.8, metal, {0.8, 0.6, 0.2});
        addHorn(rig.model, {-1, -4, 8}, {-2, -7.5, 14}, 2.2);
    });
    rig.model.torus({rig.anatomy.face.snout + 6, -3.4, 0}, 2.2, 0.6, metal, {1, 0.3, 0});
}

void adornMonoclonius(Rig& rig) {
    addFrill(rig, {{-4, 2, 0}, 14.5, 22, 16, 26, 104, 3, 0x1E6E78, 0x5FD6C8, 0xFFE9B0, 2});
    addStuds(rig, 2.6, 0xFFE9B0);
    const auto inHead = rig.model.joint(rig.head);
    addHorn(rig.model, {11.5, 0.5, 0}, {15, 21, 0}, 3.9, {2.6, 0, 0});
}

void adornStegosaurus(Rig& rig) {
    // Comes to 14.5 when grown, 16 when grown and hardened, and 11.35 for a hatchling. The tail
    // spikes are measured from it too.
    const double height = 7.5 + 7 * rig.anatomy.growth + (rig.pose.hardened ? 1.5 : 0);
    const Material plate = rig.pose.hardened
                               ? Material(0x2FB8FF).faded(0xF0FFFF, {0, 0.2, 0}, {0, 1, 0}).glowing(0.7)
                               : Material(0xF2512E).faded(0xFFCB45, {0, 0.15, 0}, {0, 0.95, 0}).glowing(0.25);
    const std::vector<Vec2> kite{{-0.2, -0.15}, {0.2, -0.15}, {0.38, 0.42}, {-0.04, 1}, {-0.4, 0.42}};
    // The second row leans the other way and starts 0.2 further along, so that the plates of the
    // two rows are staggered.
    for (const Row& row : {Row{-0.45, 1.45, 5, -20}, Row{-0.25, 1.6, 5, 20}}) {
        alongBack(rig, row, [&](double size) {
            // The outline, thickness and colour fade are given for a plate about one unit high,
            // and this joint scales them together. Changing the height therefore needs no change
            // to the fade.
            const auto sized = rig.model.joint(Transform{}.yawed(row.lean * 0.9).scaled(height * size));
            rig.model.plate({}, kite, 0.3, plate, 0.3);
        });
    }
    // Both places lie beyond 1.6, where the second row of plates ends, so the spikes have the end
    // of the tail to themselves.
    for (const double place : {1.78, 1.93}) {
        const auto onTail = rig.model.joint(rig.onBack(place));
        rig.model.bothSides([&](double) {
            addHorn(rig.model, {0, -1.5, 0.6}, Vec3{-0.4, 0.42, 0.4} * height * 0.9, 1.6);
        });
    }
}

}  // namespace

Anatomy triceratops() {
    return {
        .size = 1.02,
        .hide = {0x2DB7AE, 0xE9F8CC, 0x187682},
        .hip = {{-10, 19}, 12.5},
        .chest = {{2, 17.5}, 11},
        .head = {{16, 23}, 10.8},
        .neckRoot = 8.5,
        .neckTop = 7,
        .tail = {18, 7, 1},
        .limbs = {.gait = Gait::fourLegs, .hind = 5.8, .fore = 5, .stride = 4.2},
        .face = {.snout = 10, .girth = 5.2, .depth = 1.05, .beak = 0xF2C55C, .beakFrom = 12, .eye = 3.8, .scowl = 0.4},
        .portrait = {{1, 5, 0}, 20},
        .adorn = adornTriceratops};
}

Anatomy babyTriceratops() { return hatchlingOf(triceratops(), 0.6, 1.3); }

Anatomy giantTriceratops() {
    // Starts from the common triceratops. Hide and limbs are replaced whole, so any field left out
    // goes back to its default, while the face is edited field by field and keeps its snout of 10
    // and the start of its beak.
    Anatomy giant = triceratops();
    giant.size = 1.27;
    giant.hide = {0x7A72A4, 0xE6DAE6, 0x453C6E, Markings::patches, 8};
    giant.chest = {{2, 19}, 13};
    giant.limbs = {.gait = Gait::fourLegs, .hind = 6.4, .fore = 6.2, .stride = 3.6};
    giant.head = {{17.5, 23}, 11};
    giant.face.beak = 0x51466A;
    giant.face.girth = 5.8;
    giant.face.eye = 3.5;
    giant.face.iris = 0xFF5A1F;
    giant.face.scowl = 1;
    giant.portrait.radius = 23;
    giant.adorn = adornGiantTriceratops;
    return giant;
}

Anatomy monoclonius() {
    return {.size = 1.14,
            .hide = {0xCB733C, 0xFBE3B8, 0x7E3C24, Markings::bands, 7.5},
            .hip = {{-10, 19}, 11},
            .chest = {{1, 21}, 13},
            .head = {{16, 23}, 10.4},
            .neckRoot = 10,
            .neckTop = 7,
            .tail = {15, 6, 3},
            .limbs = {.gait = Gait::fourLegs, .hind = 5.2, .fore = 5.8, .stride = 3.8},
            .face = {.snout = 11, .girth = 6, .beak = 0x5A3A34, .beakFrom = 14.5, .eye = 3.6, .scowl = 0.7},
            .portrait = {{2, 6, 0}, 21},
            .adorn = adornMonoclonius};
}

Anatomy stegosaurus() {
    return {.size = 1.1,
            .hide = {0x9C72E4, 0xF7E4FF, 0x6240B0, Markings::spots, 6.5},
            .hip = {{-6, 21}, 13},
            .chest = {{6, 16.5}, 10},
            .head = {{22, 18.5}, 8.6},
            .neckRoot = 7,
            .neckTop = 4.6,
            .neckBow = 1,
            .tail = {25, 8, 5},
            .limbs = {.gait = Gait::fourLegs, .hind = 5.8, .fore = 4.3, .stride = 4.8},
            .face = {.skull = {10, 9, 9.6}, .snout = 10, .girth = 6, .depth = 0.85, .eye = 4.2, .lid = 0.3},
            .portrait = {{-5, 6, 0}, 22},
            .adorn = adornStegosaurus};
}

Anatomy babyStegosaurus() {
    Anatomy baby = hatchlingOf(stegosaurus(), 0.58, 1.55);
    // Set after hatchlingOf, which would have left the head at about {22, 21.3}. Only the position
    // changes; the swollen radius of 13.33 stays.
    baby.head.position = {20, 21};
    baby.portrait = {{-1, 2, 0}, 16};
    return baby;
}

}  // namespace art::dinos
