#pragma once

#include "model/Model.h"
#include "scenery/Rocks.h"

// What beasts and ancestors have left lying about.
namespace art::scenery {

inline constexpr Colour boneColour = 0xF3E6C6;

// A flesh-eater's skull about 40 units long, with its snout towards +x.
Model skull();
// A horned and frilled skull of the same size.
Model hornedSkull();
Model bones(int seed);
Model ribcage(int seed);
// Skull, ribs and tail, half sunk in the ground, about 130 units long.
Model skeleton(int seed);
// A great curved tusk, whose tip bends towards +x.
Model tusk();
Model nest(int seed, Colour spots = 0x5FAE9A);
Model ammonite(int seed, const Stone& stone = sandstone);
// A standing stone with a spiral painted on it.
Model menhir(int seed, const Stone& stone = mossyStone, Colour paint = 0xD8502E);
Model stoneCircle(int seed, const Stone& stone = mossyStone, Colour paint = 0xD8502E);
Model stoneHead(int seed, const Stone& stone = mossyStone, Colour eyes = 0x3A2A30);
Model stepPyramid(int seed, const Stone& stone = sandstone);

}  // namespace art::scenery
