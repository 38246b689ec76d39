#pragma once

#include "model/Model.h"

// What the tribe makes its things of, and the things that it carries. Each is held at the origin and points along +y.
namespace art::gear {

inline constexpr Colour boneColour = 0xFFF0CE, ropeColour = 0xEBC983, flintColour = 0xC5D0DC, venomColour = 0xB44DE8,
                        acidColour = 0xA8F02E;

Material wood(Colour colour = 0xC4833F);

Model arrow(Colour feathers = 0x5FD04A);
Model spear(Colour head = flintColour, Colour ribbon = 0xE8483C);
Model javelin();
Model club();
Model torch(double flicker = 0);
Model stone();
Model ball();
Model bone(double length = 10);
Model meat(Colour flesh = 0xD9632F);

}  // namespace art::gear
