#pragma once

#include "paint/Canvas.h"

// The four illustrations of the story. Each leaves its top for a caption.
namespace art {

void paintHarvestScene(Canvas& canvas);
void paintScentScene(Canvas& canvas);
void paintStampedeScene(Canvas& canvas);
void paintDefenceScene(Canvas& canvas);

}  // namespace art
