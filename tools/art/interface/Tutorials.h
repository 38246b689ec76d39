#pragma once

#include "atlas/Catalogue.h"

namespace art {

// Adds the level's tutorial pages, if it has any, with their backdrop, header and OK button.
void addTutorials(Catalogue& catalogue, int level);

}  // namespace art
