/*
 * Describes the runners as tables of measurements and colours, and gives the three grown ones
 * their ornaments. Each table names an adorn function, which Rig::build calls last, when the body,
 * limbs and features are in the model. By then the rig's frames are posed, so the ornaments follow
 * the stance.
 */
#include "dinos/Ornaments.h"
#include "dinos/Roster.h"

namespace art::dinos {
namespace {

void adornIguanodon(Rig& rig) {
    addSpines(rig, {-0.7, 1.8, 9}, 3.8, 0xFFC83C);
    // It walks with its spiked thumbs up.
    rig.model.bothSides([&](double side) {
        const auto inHand = rig.model.joint(rig.hand(side));
        addHorn(rig.model, {0, 2, 0.4}, {1.8, 9, 1.6}, 1.9, {0.7, 0, 0});
    });
}

void adornPrenocephale(Rig& rig) {
    addSpines(rig, {0.2, 1.7, 5}, 3.2, 0xFF9C3A);
    Model& model = rig.model;
    // The tilt comes before the move, so the dome slides along its own leaning axis. The head's
    // frame is scaled by a tenth of the skull's radius, here 1.15, so the 6 becomes 6.9 in the
    // model.
    const auto onHead = model.joint(rig.head.pitched(20).moved({0, 6, 0}));
    model.ellipsoid({0, 1.2, 0}, {8.4, 7.6, 8},
                    Material(rig.hide.marking)
                        .faded(0xFF8A2A, {0, -1, 0}, {0, 2.5, 0})
                        .faded(0xFFD45A, {0, 3, 0}, {0, 10, 0})
                        .spotted(0xE0601E, 3.4, 0.38)
                        .glossy());
    // Eight knobs, from 68 to 292 degrees, lie evenly about 180 and leave a gap of 136 degrees
    // round 0.
    for (int degrees = 68; degrees < 300; degrees += 32) {
        model.limb(around(7.8, degrees, 0.4), around(11, degrees, 1.4), 1.7, 0.7, Material(ivory).glowing(0.3));
    }
}

void adornHypsilophodon(Rig& rig) {
    constexpr Colour quill = 0xFFB53A, tip = 0xFFEE7A;
    addPlume(rig, rig.head.moved({-2, 6.5, 0}), {3, 5, 65, 9.5, quill, tip});
    alongBack(rig, {0.5, 1.92, 7}, [&](double size) {
        // The feathers sway between 32 and 44 degrees at full swing, twice in a step cycle, and
        // rest at 38.
        addFeather(rig.model, at({0, -1.5, 0}).pitched(38 + 6 * rig.swing(0.3, 2)), 13 * size, 2.3, quill, tip);
    });
}

}  // namespace

Anatomy iguanodon() {
    // Designated fields must keep the order in which Anatomy declares them, and those left out
    // take its defaults. The joints give only x and y, so z is 0 and the spine lies in the middle
    // plane.
    return {.size = 0.98,
            .hide = {0x3FB866, 0xF4F7BE, 0x1E7656},
            .hip = {{-4, 17}, 10.5},
            .chest = {{2, 25}, 8.4},
            .head = {{8, 41}, 8.8},
            .neckRoot = 6.4,
            .neckTop = 4.8,
            .tail = {24, 7.6, 1},
            .limbs = {.hind = 6.6, .fore = 2.8, .stride = 5.5, .reach = 10},
            .face = {.skull = {9.6, 9.8, 8.8},
                     .snout = 12,
                     .girth = 6.6,
                     .depth = 0.85,
                     .beak = 0xFFD25A,
                     .beakFrom = 13.5,
                     .scowl = -0.45},
            .adorn = adornIguanodon};
}

Anatomy babyIguanodon() {
    // The later lines overwrite what hatchlingOf returns, so their values are final and its two
    // factors do not touch them.
    Anatomy baby = hatchlingOf(iguanodon(), 0.525, 1.55);
    baby.hide.skin = 0x6FD060;
    baby.face.gape = 12;
    baby.face.beakFrom = 10.5;
    return baby;
}

Anatomy prenocephale() {
    return {.size = 0.62,
            .hide = {0x4FA8F0, 0xEAF6FF, 0x2A5CC0, Markings::spots, 6},
            .hip = {{-4, 17}, 9},
            .chest = {{4, 20}, 7.6},
            .head = {{12, 31}, 11.5},
            .neckRoot = 6,
            .neckTop = 5.4,
            .tail = {20, 6, 6},
            .limbs = {.hind = 5.6, .fore = 2.1, .stride = 7.5, .reach = 6},
            .face = {.snout = 8, .girth = 4.6, .depth = 0.9, .eye = 4.1, .scowl = 0.6},
            .portrait = {{1, 3, 0}, 15.5},
            .adorn = adornPrenocephale};
}

Anatomy hypsilophodon() {
    // The neckBow pushes the middle of the neck 1.4 forwards while the animal stands, and as far
    // the other way once it has wholly slumped.
    return {.size = 0.86,
            .hide = {0xF0609E, 0xFFEBE4, 0xFFD6E4, Markings::spots, 4.6},
            .hip = {{-3, 21}, 7.4},
            .chest = {{4, 23}, 6.2},
            .head = {{11, 36}, 8.6},
            .neckRoot = 4.6,
            .neckTop = 3.3,
            .neckBow = 1.4,
            .tail = {27, 4.8, 9},
            .limbs = {.hind = 4.6, .fore = 1.6, .stride = 7.5, .reach = 6},
            .face = {.snout = 9.5,
                     .girth = 3.4,
                     .beak = 0xFFC23C,
                     .beakFrom = 9.4,
                     .eye = 4.7,
                     .iris = 0x2E9E8A,
                     .lashes = true},
            .portrait = {{1, 2, 0}, 15.5},
            .adorn = adornHypsilophodon};
}

}  // namespace art::dinos
