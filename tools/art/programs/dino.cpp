/*
 * Fills the catalogue with buildings, then dinosaur frames and trappings, whatever the level.
 */
#include "buildings/BuildingPictures.h"
#include "dinos/DinoEffects.h"
#include "dinos/DinoPictures.h"
#include "programs/Program.h"

void art::fillAtlas(Catalogue& catalogue, const LevelChoice& /*level*/) {
    addBuildings(catalogue);
    addDinosaurFrames(catalogue);
    addDinosaurTrappings(catalogue);
}
