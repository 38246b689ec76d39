#pragma once

#include <vector>

#include "base/Picture.h"
#include "maps/Land.h"

namespace art::maps {

// A prop, drawn once to be put down many times.
struct Sprite {
    Sprite(const Prop& kind, int seed, const Land& land);

    Prop prop;
    Picture picture;
    Box bounds;
    // Points spread over everything that the picture hides, from its origin.
    std::vector<Vec2> body;
};

std::vector<Sprite> spritesOf(const std::vector<Prop>& props, const Land& land);

}  // namespace art::maps
