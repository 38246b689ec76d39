/*
 * Puts the font alone into the catalogue, whatever the level.
 */
#include "interface/Font.h"

#include "programs/Program.h"

void art::fillAtlas(Catalogue& catalogue, const LevelChoice& /*level*/) { addFont(catalogue); }
