#pragma once

#include "atlas/Catalogue.h"
#include "buildings/Building.h"
#include "widgets/Buttons.h"

// What several screens have in common.
namespace art {

void addButton(Catalogue& catalogue, const std::string& upName, const std::string& downName,
               const std::function<Picture(Press)>& draw);
void addSoundButtons(Catalogue& catalogue);
// The backdrop, the back button and the sound buttons of the level select, the shop and the library.
void addMenuBasics(Catalogue& catalogue);
// They point left; the game mirrors them for the next page.
void addPageArrows(Catalogue& catalogue);
// The opaque picture that the game stretches into bars and veils.
void addBlack(Catalogue& catalogue);

// A wall of planks in a frame of poles, with leaves at its corners.
void paintBoard(Canvas& canvas, Box box, int seed);
// The icon that the building has in a level, at another size.
Picture buildingTile(Building building, double size, bool lit);
// A three-toed print about 30 high, pointing up.
Path footprint();
// A red disc with an exclamation mark.
Picture alertBadge(double diameter);

}  // namespace art
