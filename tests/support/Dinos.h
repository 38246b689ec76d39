#pragma once

#include "dino/Roster.h"

// A dinosaur that stands still at a place. `spawnDino` gives one that walks its path.
inline Dino& placeDino(SpeciesKey species, Point at) {
    Dino& dino = spawnDino(species, {.point = 1, .at = at});
    dino.awalspeed = dino.speed = 0;
    return dino;
}

// The same, with so many hit points that nothing kills it.
inline Dino& placeDummy(Point at, SpeciesKey species = SpeciesKey::iguanadon) {
    Dino& dino = placeDino(species, at);
    dino.totallivepoint = dino.livepoint = 1e6;
    return dino;
}

inline double damageTaken(const Dino& dino) { return dino.totallivepoint - dino.livepoint; }
