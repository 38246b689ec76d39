#pragma once

#include "atlas/Catalogue.h"
#include "widgets/Buttons.h"

namespace art {

// The panels that the game writes the lives, the coins and the waves on.
Picture livesPanel();
Picture coinPanel();
Picture wavePanel();
Picture waveButton(Press press);
// The arrow that points down at whatever should be pressed.
Picture hintArrow();

// Adds everything that stays on the screen during a level, and the banners that announce a wave.
void addHud(Catalogue& catalogue);

}  // namespace art
