#pragma once

#include "base/Picture.h"

namespace art::maps {

// How far below a slot's position the middle of its ground lies, on which a building stands.
inline constexpr double slotGroundOffset = 6;

// A free building place: a ring of the world's own make round levelled earth.
Picture slotPicture(int world, double density = standardDensity);

}  // namespace art::maps
