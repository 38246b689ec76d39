#pragma once

#include "net/WorldComponent.h"

// The screens between levels. Nearly all their objects share one layer, so they are updated and drawn in the order in
// which these add them.
void setUpTitle(WorldComponent& world);
void setUpStory(WorldComponent& world);
void setUpLevelSelect(WorldComponent& world);
void setUpShop(WorldComponent& world);
void setUpLibrary(WorldComponent& world);
