#pragma once

#include "paint/Canvas.h"

// The level select's view into each world, painted as large as the screen.
namespace art {

void paintMeadowScene(Canvas& canvas);
void paintDesertScene(Canvas& canvas);
void paintMagmaScene(Canvas& canvas);
void paintSnowScene(Canvas& canvas);
void paintForestScene(Canvas& canvas);
// The tribe round its fire at the end of the trail.
void paintFeastScene(Canvas& canvas);

}  // namespace art
