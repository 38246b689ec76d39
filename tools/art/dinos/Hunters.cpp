/*
 * Builds the anatomies of the hunters and draws the ornaments that go with them. Each species
 * function returns a plain description of sizes, colours and face, and its adorn member names the
 * function that draws spines, feathers, crests or a crown on a rig. Young animals come from
 * hatchlingOf applied to the adult, and the raptor king from an edited copy of the raptor, so
 * changes to an adult can reach them too. Several adorn functions scale with the rig's growth, so
 * that one function can serve different ages.
 */
#include "dinos/Ornaments.h"
#include "dinos/Roster.h"

namespace art::dinos {
namespace {

constexpr Colour rexSpines = 0x8E2230;

void adornRex(Rig& rig) {
    const double growth = rig.anatomy.growth;
    addSpines(rig, {0.3, 1.84, 6}, 5.4 * std::sqrt(growth), rexSpines);
    if (growth < 1) return addShellCap(rig);
    const auto inHead = rig.model.joint(rig.head);
    // Pitching before moving swings each spine about the head's origin on an arc of radius 9, from
    // the top at 0 degrees to the back at 90. The spines grow along the way, from 2.4 to 3.75
    // high.
    for (const double degrees : {0.0, 28.0, 58.0, 90.0}) {
        const auto onCrown = rig.model.joint(Transform{}.pitched(degrees).moved({0, 9, 0}).stretched({1, 1, 0.65}));
        rig.model.limb({}, {-1, 2.4 + degrees * 0.015, 0}, 1.9 + degrees * 0.01, 0.4, rexSpines);
    }
}

// The quills on a raptor's head, tail and forearms.
void addRaptorFeathers(Rig& rig, Colour colour, Colour tip, double length) {
    addPlume(rig, rig.head.moved({-3, 5, 0}), {4, 15, 95, length, colour, tip});
    addPlume(rig, rig.onBack(1.88).moved({0, -1.5, 0}), {3, 50, 115, length, colour, tip});
    rig.model.bothSides([&](double side) {
        addPlume(rig, rig.hand(side).moved({-1.5, -0.5, 2.2}).yawed(20), {3, 110, 165, length * 0.62, colour, tip});
    });
}

// The feathers shrink more slowly than the animal: 14 long at growth 1, 11 at growth 0.5.
void adornRaptor(Rig& rig) { addRaptorFeathers(rig, 0x2F8FE0, 0x9BE8FF, 8 + 6 * rig.anatomy.growth); }

void addCrown(Rig& rig) {
    Model& model = rig.model;
    const Material metal = Material(gold).glossy().glowing(0.25);
    model.newSolid();
    const auto onHead = model.joint(rig.head.pitched(12).moved({0, 8, 0}));
    model.cone({}, {0, 3.4, 0}, 5.4, 6, metal);
    // The points stand 60 degrees apart and lean outwards, from radius 4.8 at the foot to 6.4 at
    // the top, each with a metal ball at its tip and a red stone at its foot.
    for (int point = 0; point < 6; ++point) {
        model.limb(around(4.8, point * 60, 2.6), around(6.4, point * 60, 7), 1.7, 0.5, metal).blend(0.5);
        model.ball(around(6.5, point * 60, 7.4), 1, metal).blend(0.2);
        model.ball(around(5.5, point * 60, 1.9), 1, Material(0xF02848).glossy().inked(0.5));
    }
}

void adornRaptorKing(Rig& rig) {
    constexpr Colour crimson = 0xE82E4A;
    addPlume(rig, rig.onBack(1.86).moved({0, -1.5, 0}), {5, 20, 130, 17, crimson, gold});
    addSpines(rig, {0.3, 1.6, 6}, 4.2, crimson);
    rig.model.bothSides([&](double side) {
        addPlume(rig, rig.hand(side).moved({-2, -0.5, 2.8}).yawed(20), {4, 100, 170, 11, crimson, gold});
    });
    // A ruff of feathers stands round the neck like a royal collar.
    for (int degrees = -130; degrees <= 130; degrees += 26) {
        // Eleven quills, 26 degrees apart, leave the lower 100 degrees open. The order of the
        // turns matters: the roll fans the quills round the neck, the next pitch leans each one in
        // its own frame, and the yaw then turns its flat side.
        const Transform quill = rig.head.moved({-5, -3, 0}).pitched(12).rolled(degrees).pitched(32).yawed(65);
        addFeather(rig.model, quill, 19, 3.2, crimson, gold);
    }
    addCrown(rig);
}

void adornDilophosaurus(Rig& rig) {
    // Flare is 1 at growth 1 and about 0.83 at growth 0.62, plus a small flutter from swing. The
    // flap's width and height share it, so its proportions hold.
    const double growth = rig.anatomy.growth, flare = 0.55 + 0.45 * growth + 0.04 * rig.swing(0.2, 2);
    // A small flap at the throat; the crests are what the eye should find first.
    addFrill(rig, {{-6, -3, 0}, 10 * flare, 8 * flare, 0, 28, 140, 4, 0x8A2BB0, 0xFF9A2E, 0xE8382F});
    // Two tall half-moon crests run side by side from the nostrils back over the eyes.
    const auto inHead = rig.model.joint(rig.head);
    const Material crest =
        Material(0xE8382F).faded(0xFFB347, {0, 8, 0}, {0, 16, 0}).striped(0xB8242C, {3.6, 0, 0}, 0.22).glowing(0.2);
    const std::vector<Vec2> arc =
        roundedOutline({{15, 1}, {9, 3.5}, {2, 6.5}, {-6, 7.5}, {-8, 10.5}, {-4, 15}, {3, 16}, {10, 12}, {15, 5}});
    // One crest is described, 3 units off the middle and tilted; bothSides supplies its mirrored
    // twin.
    rig.model.bothSides([&](double) {
        rig.model.plate(at({0, 0, 3}).rolled(13).scaled(0.55 + 0.45 * growth), arc, 1.4, crest, 3);
    });
}

}  // namespace

Anatomy motherRex() {
    return {.size = 1.62,
            .hide = {0xEE5638, 0xFFE2A6, 0xA82A2C},
            .hip = {{-5, 20}, 11.5},
            .chest = {{2, 26}, 10},
            .head = {{8, 42}, 12},
            .neckRoot = 9,
            .neckTop = 7.5,
            .tail = {27, 9, 6},
            .limbs = {.hind = 7.6, .fore = 2.3, .stride = 5.5, .reach = 6.5},
            .face = {.skull = {10, 9.5, 9.7},
                     .snout = 12,
                     .girth = 7.1,
                     .depth = 1.08,
                     .chin = 0.95,
                     .gape = 9,
                     .teeth = 5,
                     .eye = 3.4,
                     .iris = 0xFFB01F,
                     .scowl = 0.75,
                     .lashes = true},
            .adorn = adornRex};
}

Anatomy babyRex() {
    Anatomy baby = hatchlingOf(motherRex(), 0.5, 1.3);
    // The overrides have to follow hatchlingOf, because they replace values in the anatomy that it
    // returns.
    baby.face.teeth = 3;
    baby.face.scowl = 0.6;
    return baby;
}

Anatomy raptor() {
    return {.size = 0.98,
            .hide = {0xFF9426, 0xFFF0C8, 0x9A3A1C, Markings::stripes, 5.5},
            .hip = {{-4, 20}, 7.6},
            .chest = {{5, 22}, 6.8},
            .head = {{13, 36}, 8.8},
            .neckRoot = 5.2,
            .neckTop = 4,
            .neckBow = 1.6,
            .tail = {25, 5.4, 7},
            .limbs = {.hind = 5.2, .fore = 1.9, .stride = 7, .reach = 8, .sickle = true},
            .face = {.skull = {10.6, 8.8, 8.8},
                     .snout = 14.5,
                     .girth = 4.6,
                     .gape = 8,
                     .teeth = 4,
                     .iris = 0x8FE03A,
                     .scowl = 0.8},
            .portrait = {{3, 2, 0}, 18.5},
            .adorn = adornRaptor};
}

Anatomy babyRaptor() { return hatchlingOf(raptor(), 0.51); }

Anatomy raptorKing() {
    Anatomy king = raptor();
    king.size = 1.25;
    king.hide = {0x5A62C8, 0xE6E8FF, 0x2A2870, Markings::stripes, 5.5};
    king.hip.radius = 9.2;
    king.chest.radius = 8.8;
    king.head = {{14, 35}, 9.6};
    king.neckRoot = 7;
    king.neckTop = 5.2;
    king.tail = {24, 6.6, 8};
    // Assigning the whole struct drops the raptor's values, so sickle has to be given again, and a
    // member left out falls back to its default. The positions of hip and chest and the neckBow
    // are not touched and still come from raptor.
    king.limbs = {.hind = 6.4, .fore = 2.5, .stride = 5, .reach = 9, .sickle = true};
    king.face = {.skull = {10.6, 9, 9},
                 .snout = 15,
                 .girth = 5.2,
                 .gape = 12,
                 .teeth = 5,
                 .eye = 3.7,
                 .iris = 0xFF3B30,
                 .scowl = 1};
    king.portrait = {{2, 1, 0}, 20};
    king.adorn = adornRaptorKing;
    return king;
}

Anatomy dilophosaurus() {
    return {.size = 0.92,
            .hide = {0xB5D62E, 0xFFF8C4, 0x3F8A3A, Markings::spots, 5.5},
            .hip = {{-4, 18}, 8},
            .chest = {{3, 22}, 6.8},
            .head = {{10, 36}, 8.6},
            .neckRoot = 5,
            .neckTop = 3.8,
            .neckBow = 1.2,
            .tail = {26, 5.6, 10},
            .limbs = {.hind = 5.2, .fore = 1.9, .stride = 7, .reach = 7},
            .face = {.skull = {10, 9, 9},
                     .snout = 12,
                     .girth = 5,
                     .depth = 0.9,
                     .gape = 12,
                     .teeth = 3,
                     .iris = 0xE8552F,
                     .scowl = 0.5},
            .portrait = {{2, 1, 0}, 19.5},
            .adorn = adornDilophosaurus};
}

Anatomy babyDilophosaurus() { return hatchlingOf(dilophosaurus(), 0.62); }

}  // namespace art::dinos
