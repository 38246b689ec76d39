#pragma once

#include "paint/Canvas.h"

// Empty country from the sky down to the foreground, ready for whoever is to stand in it.
namespace art {

// The tribe's home valley under its volcano, by day and as the sun goes down.
void paintValley(Canvas& canvas);
void paintValleyAtDusk(Canvas& canvas);
void paintDesert(Canvas& canvas);
void paintMagmaValley(Canvas& canvas);
void paintSnowValley(Canvas& canvas);
void paintDarkForest(Canvas& canvas);

// The jungle's edge, which stands behind the boards of every menu.
void paintMenuBackdrop(Canvas& canvas);

}  // namespace art
