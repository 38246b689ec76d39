#pragma once

#include "atlas/Catalogue.h"

// The pictures of everything outside a level, an atlas to a function.
namespace art {

void addIntro(Catalogue& catalogue);
void addCurtain(Catalogue& catalogue);
void addTitleScreen(Catalogue& catalogue);
void addStory(Catalogue& catalogue);
void addLevelSelect(Catalogue& catalogue);
void addShop(Catalogue& catalogue);
void addLibrary(Catalogue& catalogue);

}  // namespace art
