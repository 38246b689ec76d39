#pragma once

#include "active_skills/SkillPlaces.h"
#include "atlas/Catalogue.h"

namespace art {

// What the towers throw, pointing along +x.
void addShots(Catalogue& catalogue);
// What shows on a dinosaur while a status holds it.
void addMarkers(Catalogue& catalogue);
// Explosions, sunbeams, earthquakes, lightning and critical hits.
void addBlasts(Catalogue& catalogue);
void addGateSigns(Catalogue& catalogue);

// The game enlarges the lightning's pictures by `boltScale`, so they are painted round a point nearer by as much:
// drawn at their own size, they stand this far from the point that they strike.
inline constexpr Vec2 boltOffset = toVec2(boltAt) / boltScale;

}  // namespace art
