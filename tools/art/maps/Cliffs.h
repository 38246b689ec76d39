#pragma once

#include "maps/Land.h"
#include "paint/Canvas.h"

namespace art::maps {

// The highlands: their shadows, their walls of rock and their tops.
void paintCliffs(Canvas& canvas, const Land& land);

}  // namespace art::maps
