#pragma once

#include "dino/Roster.h"
#include "net/Functions.h"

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

// Puts it on a gate of the level, so that it leaves at its next update as if it had walked there. The pool then hands
// its object out as the next dinosaur of its species.
inline void putOnGate(Dino& dino) { dino.setPosition(Functions.world->ofType(EntityType::gate).front()->position()); }

inline double damageTaken(const Dino& dino) { return dino.totallivepoint - dino.livepoint; }
