#pragma once

// How high above a dinosaur's feet the game shows some of its markers. The picture tool paints each of them round
// that point, so it reads these too, and they are plain data.
namespace markerHeights {

inline constexpr double ice = -15, wildRoot = -30, rottenSmoke = -15, net = -15, pushBack = -20;
// The TNT's blast and the sun's beam.
inline constexpr double blast = -8, sunBeam = -365;

}  // namespace markerHeights
