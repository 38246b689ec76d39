#pragma once

#include "buildings/Building.h"
#include "dinos/Dinosaur.h"
#include "paint/Canvas.h"

// Buildings and dinosaurs in the window of an icon tile.
namespace art {

// The colour that stands for the building's family.
Colour backdropOf(Building building);
void paintPortrait(Canvas& canvas, Building building);

Colour backdropOf(Species species);
void paintPortrait(Canvas& canvas, Species species, bool roaring);

}  // namespace art
