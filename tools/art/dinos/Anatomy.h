#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "base/Colour.h"
#include "model/Shape.h"

namespace art::dinos {

class Rig;

inline constexpr Colour ivory = 0xFFF6DC, gold = 0xFFC928;

enum class Markings : std::uint8_t { stripes, spots, patches, bands };

struct Hide {
    Colour skin, belly, marking;
    Markings markings = Markings::stripes;
    double spacing = 7;
    double gloss = 0;
};

// Measured on a head whose skull is a ball of radius 10.
struct Face {
    Vec3 skull{10, 9.7, 9.4};
    // Where the snout's round end is centred, that end's radius, and its height as a share of its width.
    double snout = 9, girth = 5.5, depth = 1;
    // The same share for the lower jaw.
    double chin = 0.75;
    // Degrees that the jaw hangs open at rest.
    double gape = 0;
    // On each side of the upper jaw.
    int teeth = 0;
    // The colour of a horny beak, and how far forward it starts.
    std::optional<Colour> beak;
    double beakFrom = 11;
    double eye = 4;
    Colour iris = 0x7A4320;
    // From -1, worried, to 1, furious.
    double scowl = 0;
    // How much of the eye the lid covers.
    double lid = 0;
    bool lashes = false, blush = false;
};

enum class Gait : std::uint8_t { twoLegs, fourLegs, flippers, skinWings, featherWings };

struct Tail {
    double length = 26, radius = 7;
    // How far its tip is carried above its root.
    double lift = 4;
};

struct Limbs {
    Gait gait = Gait::twoLegs;
    // Radii at the hip and at the shoulder.
    double hind = 6, fore = 2.4;
    // How far a foot swings each way.
    double stride = 6;
    // The length of an arm, a flipper or a wing.
    double reach = 8;
    // The colour of a wing's web or flight feathers.
    Colour web = 0xFFB060;
    // The raptors' raised killing claw.
    bool sickle = false;
};

// A species, standing at rest, in units that `size` turns into design pixels.
struct Anatomy {
    double size = 1;
    Hide hide;
    Knot hip, chest, head;
    // The neck's radius at the chest and at the head, and how far forward it bows.
    double neckRoot = 7, neckTop = 6, neckBow = 0;
    Tail tail;
    Limbs limbs;
    Face face;
    // What a portrait must show, measured like the face.
    Knot portrait{{4, 1, 0}, 17};
    // Horns, plates and crests grow with this, from about a half for a hatchling to 1.
    double growth = 1;
    // Adds what the species is known for.
    std::function<void(Rig&)> adorn;
};

// The parent with a bigger head and eyes, a shorter snout and tail, and softer colours.
Anatomy hatchlingOf(Anatomy parent, double size, double headGrowth = 1.4);

}  // namespace art::dinos
