#pragma once

#include "maps/Stage.h"

// Who stands where. Whatever is put down first has the first choice of room.
namespace art::maps {

// Behind each gate: a palisade, the tribe's dwellings and its berries.
void buildVillages(Stage& stage, const Land& land);
// Tusks and skulls where the herds come in.
void markEntrances(Stage& stage, const Land& land);
// Woods towards the map's edges, thickets round them, and a little litter in the open.
void plantWilds(Stage& stage, const Land& land);

}  // namespace art::maps
