#pragma once

#include <cstdint>

#include "core/Keys.h"
#include "model/Render.h"

namespace art {

enum class Expression : std::uint8_t { usual, fierce, startled, shut, knockedOut };

// Left as it is, the animal stands at ease.
struct DinoPose {
    // How far through a pair of steps or a wing beat, from 0 to 1.
    double phase = 0;
    // 0 stands and 1 walks.
    double pace = 0;
    // From 0, as the species usually holds it, to 1, a full roar.
    double jaw = 0;
    // Degrees. A positive turn is to the animal's left, which is towards the viewer when it faces left.
    double headLift = 0, headTurn = 0;
    // How far the tail curls to the left, as a share of its length.
    double tailCurl = 0;
    // Degrees by which the body tips up about the hips; a negative angle lunges.
    double rear = 0;
    // How far the legs give, from 0 to 1.
    double crouch = 0;
    // From 0, on its feet, to 1, flat on the ground.
    double slump = 0;
    Expression expression = Expression::usual;
    // The stegosaurus' defence.
    bool hardened = false;
};

// The animal at its size on the map (30 to 95 design pixels high), facing +x. A flyer hovers just over y = 0.
Model dinosaur(SpeciesKey species, const DinoPose& pose = {});

// A big head would keep the whole body in the dark, so dinosaurs are drawn with this as View::ownShadow.
inline constexpr double dinosaurOwnShadow = 0.45;

// The middle of that model's head, and a radius that takes in its snout, horns and crest.
Knot dinosaurHead(SpeciesKey species, const DinoPose& pose = {});

// The whole animal, as large as fits in `room` design pixels. The origin is on the ground beneath it.
Picture dinosaurFigure(SpeciesKey species, Vec2 room, const DinoPose& pose = {}, double yaw = facingLeft + 14,
                       double density = standardDensity);

// Head and shoulders, cut off at the edges of a square `size` design pixels wide whose middle is the origin.
Picture dinosaurPortrait(SpeciesKey species, double size, const DinoPose& pose = {}, double yaw = facingLeft + 22,
                         double density = standardDensity);

}  // namespace art
