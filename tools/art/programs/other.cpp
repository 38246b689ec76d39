#include "dinos/DinoEffects.h"
#include "programs/Program.h"

void art::fillAtlas(Catalogue& catalogue, const LevelChoice& /*level*/) { addDinosaurEffects(catalogue); }
