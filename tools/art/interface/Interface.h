#pragma once

#include "atlas/Catalogue.h"

namespace art {

// Adds every picture of the interface that is shown during a level.
void addInterface(Catalogue& catalogue);

}  // namespace art
