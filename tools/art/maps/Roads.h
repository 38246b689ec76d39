#pragma once

#include "maps/Land.h"
#include "paint/Canvas.h"

namespace art::maps {

// Sunken, worn roads with footprints that show the way the herds go.
void paintRoads(Canvas& canvas, const Land& land);
// A bridge wherever a road meets water.
void paintBridges(Canvas& canvas, const Land& land);
// The tribe's scouts have daubed arrows where the herds come in.
void paintArrows(Canvas& canvas, const Land& land);

}  // namespace art::maps
