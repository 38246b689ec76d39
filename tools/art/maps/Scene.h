#pragma once

#include <optional>
#include <vector>

#include "maps/Climate.h"

namespace art::maps {

// A place and a radius, both measured in tiles.
struct Disc {
    double x = 0, y = 0, radius = 0;
};

// The shape that a disc sweeps out as it moves from one to the next.
using Sweep = std::vector<Disc>;

struct Landmark {
    Prop prop;
    // In tiles. It stands at the nearest place that has room for it.
    Vec2 near;
};

// What makes a level's map its own. These are wishes: whatever would touch a road or a slot gives way.
struct Scene {
    std::vector<Sweep> highlands;
    // A pool keeps back from the roads and a river is bridged. Either falls wherever it crosses a cliff.
    std::vector<Sweep> pools, rivers;
    std::vector<Landmark> landmarks;
    // Grow among the world's own trees.
    std::vector<Prop> trees;
    // In place of the world's own.
    std::optional<Liquid> liquid;
    // The colour of the hour's light.
    Colour daylight = 0xFFFFFF;
};

Scene sceneOf(int level);

}  // namespace art::maps
