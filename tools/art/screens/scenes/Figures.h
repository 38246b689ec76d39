#pragma once

#include <vector>

#include "model/Render.h"
#include "paint/Canvas.h"

namespace art {

// A model that stands in an illustration.
struct Figure {
    Model model;
    Vec2 foot;
    double scale = 1;
    double yaw = 0;
    bool airborne = false;
};

// The light of a scene, which makes the figures belong to it.
struct Ambience {
    Colour tint = 0xFFFFFF;
    // What figures fade into as they near the horizon.
    Colour haze = 0xD8F0D0;
};

// Paints the figures from the farthest to the nearest, as seen from little above eye level.
void paintFigures(Canvas& canvas, Ambience ambience, std::vector<Figure> figures);

}  // namespace art
