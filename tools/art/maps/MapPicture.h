#pragma once

#include <vector>

#include "base/Picture.h"
#include "data/LevelFile.h"
#include "paint/Box.h"

namespace art::maps {

// The level's whole field, with its origin in the middle.
Picture mapPicture(int level, const LevelFile& file);
// A patch of a world's bare ground, with a road through the given points.
Picture groundPatch(int world, Box area, const std::vector<Vec2>& road);

}  // namespace art::maps
