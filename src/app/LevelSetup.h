#pragma once

#include "net/WorldComponent.h"

// Turns `Gamevars.gamelevel` into a level that is ready to play.
void setUpLevel(WorldComponent& world);
