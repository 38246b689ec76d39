#pragma once

#include "core/Gamevars.h"
#include "towers/BuildingStats.h"
#include "towers/RingOpener.h"

// A ring has three places: left to right in a row, or top to bottom in a column.
enum class RingPlace { first, second, third };
using Category = LevelState::Category;

inline constexpr int ringSlideFrames = 5;

// How far a button moves in each frame of its slide out of the slot.
Point slideStep(RingPlace place, RingFacing facing);
// Where an info box stands from its button, so that it stays on the screen.
Point infoBoxOffset(Point slot, RingFacing facing);

Category categoryOf(BuildingKind kind);
RingPlace placeOf(Category category);
// Of the button that builds this node or upgrades to it.
RingPlace placeOf(const BuildingStats& node);
