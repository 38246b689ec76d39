#pragma once

#include "atlas/Catalogue.h"

namespace art {

// Every frame of the 27 buildings, their crews and their shadow.
void addBuildings(Catalogue& catalogue);

}  // namespace art
