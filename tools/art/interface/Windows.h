#pragma once

#include "atlas/Catalogue.h"

namespace art {

// Half the size of the screen; the game doubles it and dims the level with it.
Picture windowBackdrop();

// Adds the pause, win and lose windows and their buttons.
void addWindows(Catalogue& catalogue);

}  // namespace art
