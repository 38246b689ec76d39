#pragma once

#include "platform/Geometry.h"

// How far the aimed skills reach, and where and how large the lightning's bolt is shown from the point that it
// strikes. The picture tool draws the bolt and its reach by these, so they are plain data.
inline constexpr double skillRadius = 70;
inline constexpr Point boltAt{0, -250};
inline constexpr double boltScale = 2;
