/*
 * Gathers dinosaur effects, building overlays, shots, markers, blasts, gate signs and interface
 * pictures in one catalogue, whatever the level.
 */
#include "buildings/Overlays.h"
#include "dinos/DinoEffects.h"
#include "effects/Effects.h"
#include "interface/Interface.h"
#include "programs/Program.h"

void art::fillAtlas(Catalogue& catalogue, const LevelChoice& /*level*/) {
    addDinosaurEffects(catalogue);
    addBuildingOverlays(catalogue);
    addShots(catalogue);
    addMarkers(catalogue);
    addBlasts(catalogue);
    addGateSigns(catalogue);
    addInterface(catalogue);
}
