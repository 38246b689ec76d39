#pragma once

#include "paint/Canvas.h"

// The pictures in the windows that end a level. Each fills the box.
namespace art {

// The tribe dances round its berries.
void paintFeast(Canvas& canvas, Box box);
// A dinosaur has got at the berries, and the tribe runs.
void paintRaid(Canvas& canvas, Box box);

}  // namespace art
