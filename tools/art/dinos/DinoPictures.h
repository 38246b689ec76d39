#pragma once

#include "atlas/Catalogue.h"

namespace art {

// Every picture of every species' body.
void addDinosaurFrames(Catalogue& catalogue);

}  // namespace art
