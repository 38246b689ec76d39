#pragma once

#include "maps/Land.h"
#include "paint/Canvas.h"

namespace art::maps {

// Pools, rivers and falls of the land's liquid, with their banks and what drifts on them.
void paintWaters(Canvas& canvas, const Land& land);

}  // namespace art::maps
