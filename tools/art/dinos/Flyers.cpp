/*
 * Describes the flying species as Anatomy values, each with an adorn function that adds what the
 * common rig lacks, such as a crest, a plume or tail feathers. The adorn functions draw into the
 * Rig they are given and take their colours from its anatomy and hide, so a species that changes
 * those gets matching ornaments.
 */
#include "dinos/Ornaments.h"
#include "dinos/Roster.h"

namespace art::dinos {
namespace {

void adornPterodactyl(Rig& rig) {
    const Colour web = rig.anatomy.limbs.web;
    rig.model.plate(rig.onBack(1.96).moved({0, -1, 0}), {{1, 0}, {-1.5, 2.4}, {-7.5, 0}, {-1.5, -2.4}}, 1.6, web, 2);
    // The crest grows with the animal: a growth of 1 draws it full size, 0.5 at 0.675 and 0 at
    // 0.35. The joint applies while this variable lives, so the plate below can be placed in the
    // head's own frame.
    const auto inHead = rig.model.joint(rig.head.moved({-2, 5, 0}).scaled(0.35 + 0.65 * rig.anatomy.growth));
    const Material crest =
        Material(rig.hide.skin).faded(0xFF4B3A, {0, 2, 0}, {-8, 6, 0}).faded(0xFFD23C, {-11, 7, 0}, {-22, 12, 0});
    rig.model.plate({}, roundedOutline({{8, 0}, {2, 8}, {-22, 15}, {-24, 13}, {-9, 3}, {-6, -5}}), 4, crest, 4);
}

void adornArchaeopteryx(Rig& rig) {
    const Colour web = rig.anatomy.limbs.web;
    addPlume(rig, rig.head.moved({-1, 6, 0}), {3, 5, 70, 11, 0xF0403C, 0xFFD23C});
    // Its long tail is feathered like a fern.
    for (const double place : {1.4, 1.62, 1.84, 1.98}) {
        // Each pair of feathers gets its own joint, dropped at the end of the pass. Further along
        // the tail the pitch rises, from 36 degrees at 1.4 to 76.6 at 1.98.
        const auto onTail = rig.model.joint(rig.onBack(place).moved({0, -1.5, 0}));
        rig.model.bothSides([&](double) {
            addFeather(rig.model, Transform{}.rolled(58).pitched(place * 70 - 62), 6 + place * 3, 2.3, web,
                       rig.hide.marking);
        });
    }
}

}  // namespace

// Also the starting point of littlePterodactyl, so a change here reaches the little one wherever
// that does not set its own value.
Anatomy giantPterodactyl() {
    return {.size = 1.02,
            .hide = {0x9A4CC4, 0xF8DFF4, 0x5C2A8C},
            .hip = {{-7, 10}, 5.2},
            .chest = {{1, 12}, 6.8},
            .head = {{12, 20}, 7.8},
            .neckRoot = 4.4,
            .neckTop = 3.4,
            .neckBow = 1,
            .tail = {12, 2.8, 2},
            .limbs = {.gait = Gait::skinWings, .hind = 2.6, .reach = 33, .web = 0xFF9E58},
            .face = {.snout = 25,
                     .girth = 1,
                     .depth = 0.85,
                     .chin = 0.6,
                     .gape = 5,
                     .beak = 0xFFC838,
                     .beakFrom = 8.6,
                     .iris = 0xFFB41F,
                     .scowl = 0.8},
            .portrait = {{1, 3, 0}, 25},
            .adorn = adornPterodactyl};
}

Anatomy littlePterodactyl() {
    Anatomy baby = hatchlingOf(giantPterodactyl(), 0.76, 1.35);
    // These are set after hatchlingOf, so its adjustments cannot alter them. The whole hide is
    // replaced, and any part of it not listed here goes back to its default.
    baby.hide = {0xFF7B6B, 0xFFEEDC, 0xC8404E};
    baby.limbs.web = 0xFFD98A;
    baby.limbs.reach = 29;
    baby.face.iris = 0x7A4320;
    return baby;
}

// It has a beak and teeth together: the beak colour starts at 8.8 along a snout of 13.5, and the
// three teeth are counted per side.
Anatomy archaeopteryx() {
    return {.size = 0.8,
            .hide = {0x2F7BE8, 0xFFE77A, 0xF0403C, Markings::spots, 5},
            .hip = {{-6, 10}, 5.6},
            .chest = {{1, 12}, 7.2},
            .head = {{10, 21}, 8.4},
            .neckRoot = 5.2,
            .neckTop = 4.4,
            .tail = {17, 3, 4},
            .limbs = {.gait = Gait::featherWings, .hind = 2.8, .reach = 31, .web = 0x3FD6A8},
            .face = {.snout = 13.5,
                     .girth = 2.4,
                     .gape = 7,
                     .teeth = 3,
                     .beak = 0xFFAE2E,
                     .beakFrom = 8.8,
                     .eye = 4.3,
                     .scowl = 0.4},
            .adorn = adornArchaeopteryx};
}

}  // namespace art::dinos
