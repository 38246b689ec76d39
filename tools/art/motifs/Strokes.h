#pragma once

#include "motifs/Frame.h"

// The small things that effects are painted from.
namespace art::strokes {

struct Puff {
    Vec2 centre;
    double radius;
};

// A point on a circle that lies level, as it is seen on a map.
Vec2 onLevelCircle(double radius, double angle);

// Round puffs inside one outline, each lit from the upper left.
void cloud(Canvas& canvas, const std::vector<Puff>& puffs, Colour colour, Colour shade, Colour line);
void bubble(Canvas& canvas, Vec2 centre, double radius, Colour colour);
void glint(Canvas& canvas, Vec2 centre, double radius, Colour colour = 0xFFFFFF);
void pebble(Canvas& canvas, Vec2 centre, double radius, Colour colour, int seed);
// A jagged flash; every other point is shorter.
Path burst(double radius, int points, int seed);
// Five-pointed stars that circle overhead with a trail behind each, and move on by one place in a loop.
void circlingStars(Canvas& canvas, Vec2 centre, double radius, int count, Frame frame, Colour colour = 0xFFDC3A);

}  // namespace art::strokes
