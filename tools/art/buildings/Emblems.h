#pragma once

#include <vector>

#include "base/Colour.h"
#include "base/Vec2.h"

namespace art {

// The sign of a support stone's gift, on the stone and on the badge of a tower that has it.
struct Emblem {
    Colour colour;
    // Within 1 of the origin, with y upwards.
    std::vector<std::vector<Vec2>> outlines;
};

const Emblem& swiftEmblem();
const Emblem& powerEmblem();
const Emblem& sharpeyeEmblem();

}  // namespace art
