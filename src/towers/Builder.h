#pragma once

#include "towers/Building.h"

// Starts the construction of a building on a free slot. The price and the sound are the caller's business.
Building& build(BuildingKind kind, Tower_slot& slot);

// Stands any node of any tree on a free slot without construction: it works from its first step.
Building& buildFinished(TowerKey key, Tower_slot& slot);
