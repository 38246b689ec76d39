#pragma once

#include "atlas/Catalogue.h"

namespace art {

// What the game lays over a building: its construction and the bar for that, its stun, and its badges.
void addBuildingOverlays(Catalogue& catalogue);

}  // namespace art
