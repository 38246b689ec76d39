#pragma once

#include "paint/Canvas.h"

// Air and light for the illustrations, which are all composed in the coordinates of the screen.
namespace art {

// The colour of a surface that faces the light, and of one that faces away.
struct Tones {
    Colour lit, shade;
};

void paintSky(Canvas& canvas, Colour zenith, Colour middle, Colour horizon, double horizonY);
void paintSun(Canvas& canvas, Vec2 centre, double radius, Colour halo);
// A fan of beams all round a point.
void paintRays(Canvas& canvas, Vec2 centre, double reach, Colour colour);
// A heaped cloud that rests on a flat base with its middle at `foot`.
void paintCloud(Canvas& canvas, Vec2 foot, double width, Tones tones, int seed);
// Billows that swell as they drift from `source` to `end`.
void paintSmoke(Canvas& canvas, Vec2 source, Vec2 end, double endRadius, Tones tones);
// A bank of haze that is thickest at height `y`.
void paintMist(Canvas& canvas, double y, double thickness, Colour colour);
// Specks of light: stars, sparks, snow, fireflies.
void paintMotes(Canvas& canvas, Box area, int count, double radius, Colour colour);
// Darkens the corners, which leads the eye to the middle.
void paintVignette(Canvas& canvas, Colour colour);

}  // namespace art
