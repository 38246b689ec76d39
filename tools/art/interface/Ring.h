#pragma once

#include "atlas/Catalogue.h"
#include "base/Colour.h"
#include "buildings/Building.h"

namespace art {

enum class Category { attack, support, corrupt };

// The colour that stands for the building's line or kind.
Colour backdropOf(Building building);

// Each is 40 across; the game shows it half as large again.
Picture buildingIcon(Building building, bool lit = false);
Picture categoryIcon(Category category, bool lit = false);
Picture sellIcon();

// Adds the buttons that open round a slot or a building, their frame and the range circle.
void addRing(Catalogue& catalogue);

}  // namespace art
