#pragma once

#include "platform/Geometry.h"

// The screen in design pixels. Every position in the game is one of these, whatever the size of the real screen.
inline constexpr Rect field{0, 0, 768, 512};

// The fixed layers. What stands on the ground takes its y as its layer, and so lies between `ground` and `aboveField`.
namespace layers {
inline constexpr int ground = 0;
// The range circle and floating numbers.
inline constexpr int aboveField = 513;
// Shots in flight and the words of the dinosaurs' skills.
inline constexpr int air = 550;
// The tutorial, and the acid bubbles.
inline constexpr int tutorial = 800;
inline constexpr int ringFrame = 840;
inline constexpr int buttons = 850;
inline constexpr int openRingButton = 851;
inline constexpr int banner = 852;
// The heads-up display, the skill buttons and the windows.
inline constexpr int hud = 1000;
}  // namespace layers
