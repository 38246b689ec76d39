#pragma once

#include "screens/landscape/Land.h"

// Empty country from the sky down to the foreground, ready for whoever is to stand in it.
namespace art {

enum class Hour : std::uint8_t { dawn, day, dusk, night };

// The tribe's home valley. Its volcano is nearer or farther as the viewpoint changes.
void paintValley(Canvas& canvas, Hour hour, Mount volcano = {{425, 150}, 200, 165});
void paintDesert(Canvas& canvas);
void paintMagmaValley(Canvas& canvas);
void paintSnowValley(Canvas& canvas);
void paintDarkForest(Canvas& canvas);

// The jungle's edge, which stands behind the boards of every menu.
void paintMenuBackdrop(Canvas& canvas);

}  // namespace art
