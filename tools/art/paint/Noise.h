#pragma once

#include "base/Vec2.h"

namespace art {

// Smooth noise from 0 to 1, with about one bump to a unit of distance.
double valueNoise(Vec2 point, int seed = 0);
// Layers of ever finer and fainter noise, from 0 to 1: clouds, stains, rough ground.
double fractalNoise(Vec2 point, int seed = 0, int layers = 4);

}  // namespace art
