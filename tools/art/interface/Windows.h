#pragma once

#include "atlas/Catalogue.h"
#include "paint/Canvas.h"

namespace art {

// A hide in a frame of poles, with whatever `content` paints on it.
Picture window(Box frame, int seed, const std::function<void(Canvas&)>& content);
// Half the size of the screen; the game doubles it and dims the level with it.
Picture windowBackdrop();

// Adds the pause, win and lose windows and their buttons.
void addWindows(Catalogue& catalogue);

}  // namespace art
