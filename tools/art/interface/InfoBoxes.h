#pragma once

#include "atlas/Catalogue.h"

namespace art {

// Adds the boxes that describe a building, a sale or the restoring of a skill. The game writes their texts.
void addInfoBoxes(Catalogue& catalogue);

}  // namespace art
