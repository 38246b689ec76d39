#pragma once

#include "maps/Land.h"
#include "paint/Canvas.h"

namespace art::maps {

// Cloud shadows, a darker border that leads the eye to the roads, the hour's colour, and the glow of lava.
void paintDaylight(Canvas& canvas, const Land& land, Colour daylight);
// What hangs in the air: sunbeams, sparks, snowflakes or fireflies.
void paintAir(Canvas& canvas, const Land& land);

}  // namespace art::maps
