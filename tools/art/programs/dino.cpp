#include "buildings/BuildingPictures.h"
#include "programs/Program.h"

void art::fillAtlas(Catalogue& catalogue, const LevelChoice& /*level*/) { addBuildings(catalogue); }
