#pragma once

#include "platform/Geometry.h"

// Where the game puts the parts of the windows that end a level, from the window's middle. The picture tool lays each
// window out round them, so they are plain data.

namespace winPlaces {

// Where the window comes to rest on the screen.
inline constexpr Point restsAt{384, 226};
// The middle one of the saved berries, which stand this far apart.
inline constexpr Point berriesAt{2, 64};
inline constexpr double berrySpacing = 55;
inline constexpr Point perfectAt{0, 74}, continueAt{0, 154};

}  // namespace winPlaces

namespace losePlaces {

inline constexpr Point tryAgainAt{0, 69}, quitAt{0, 119};

}  // namespace losePlaces
