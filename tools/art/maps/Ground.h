#pragma once

#include "maps/Land.h"
#include "paint/Canvas.h"

namespace art::maps {

// The turf, sand, ash or snow at a point.
Colour groundColour(const Land& land, Vec2 point);
// How far the ground's cover reaches over an edge here: blades for turf, and soft lumps for the rest.
double fringe(const Land& land, Vec2 point);

void paintGround(Canvas& canvas, const Land& land);
// Tufts, flowers, embers and glints, wherever the ground is open.
void strewGround(Canvas& canvas, const Land& land);

}  // namespace art::maps
