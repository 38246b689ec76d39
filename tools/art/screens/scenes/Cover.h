#pragma once

#include "paint/Canvas.h"

// The layers of the title picture, each painted where it comes to rest.
namespace art {

void paintCoverLandscape(Canvas& canvas);
void paintCoverRex(Canvas& canvas);
void paintCoverClaw(Canvas& canvas);
void paintCoverHero(Canvas& canvas);

}  // namespace art
