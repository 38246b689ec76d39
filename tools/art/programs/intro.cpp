/*
 * Adds nothing, so the catalogue stays as it was passed in.
 */
#include "programs/Program.h"

void art::fillAtlas([[maybe_unused]] Catalogue& catalogue, const LevelChoice& /*level*/) {}
