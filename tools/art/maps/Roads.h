#pragma once

#include "maps/Land.h"
#include "paint/Canvas.h"

namespace art::maps {

// Sunken, worn roads with footprints that show the way the herds go.
void paintRoads(Canvas& canvas, const Land& land);
// A bridge wherever a road meets water.
void paintBridges(Canvas& canvas, const Land& land);

}  // namespace art::maps
