#pragma once

#include "model/Model.h"

// Undergrowth, from about 12 to 45 units high.
namespace art::scenery {

Model bush(int seed, Colour leaves = 0x58B040);
Model berryBush(int seed, Colour leaves = 0x3F9A3E);
Model snowyBush(int seed, Colour leaves = 0x3E8676);
Model fern(int seed, Colour leaves = 0x4DAE4A);
// A fat scaly trunk under a crown of fronds.
Model cycad(int seed, Colour leaves = 0x3FA558);
Model reeds(int seed, Colour leaves = 0x6DB548);
Model flowers(int seed, Colour petals = 0xFF8FB0);
Model agave(int seed, Colour leaves = 0x6FAE8A);
Model cactus(int seed, Colour skin = 0x5FA552);
Model barrelCactus(int seed, Colour skin = 0x6DAE58);
Model mushrooms(int seed, Colour cap = 0xE0503C);
// As tall as a tree, with gills and spots that shine.
Model giantMushroom(int seed, Colour cap = 0x9A5AD8);

}  // namespace art::scenery
