#pragma once

#include "model/Model.h"
#include "paint/Canvas.h"

// One flame for everything that burns. It flickers once round as `phase` goes from 0 to 1.
namespace art {

// Standing on the origin and facing +z.
Model flameModel(double height, double phase = 0);
// Standing on (0, 0).
void paintFlame(Canvas& canvas, double height, double phase = 0);

}  // namespace art
