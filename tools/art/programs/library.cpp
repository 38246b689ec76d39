/*
 * Fills the catalogue through addLibrary() alone, whatever the level.
 */
#include "programs/Program.h"
#include "screens/Screens.h"

void art::fillAtlas(Catalogue& catalogue, const LevelChoice& /*level*/) { addLibrary(catalogue); }
