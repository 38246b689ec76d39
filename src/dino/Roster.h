#pragma once

#include "dino/Dino.h"

// Brings a dinosaur into the level: from the pool, set up, into the world and onto `Gamevars.dino_holder`.
Dino& spawnDino(SpeciesKey species, const DinoStart& start = {});
