#pragma once

#include "atlas/Catalogue.h"

namespace art {

// What the towers throw, pointing along +x.
void addShots(Catalogue& catalogue);
// What shows on a dinosaur while a status holds it.
void addMarkers(Catalogue& catalogue);
// Explosions, sunbeams, earthquakes, lightning and critical hits.
void addBlasts(Catalogue& catalogue);
void addGateSigns(Catalogue& catalogue);

}  // namespace art
