#pragma once

#include "model/Model.h"
#include "scenery/Rocks.h"

// Sights that are each seen on one map only.
namespace art::scenery {

Model frozenMammoth();
Model geyser(int seed);
Model ruinedPillars(int seed);
// The shell that something very large has hatched from.
Model brokenEgg(Colour spots);

}  // namespace art::scenery
