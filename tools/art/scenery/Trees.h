#pragma once

#include "model/Model.h"

// Trees stand about 75 units high. Here and in the rest of the scenery, each seed gives another of the kind, and the
// side to be seen faces +z, so a model is rendered with no yaw.
namespace art::scenery {

Model leafyTree(int seed, Colour leaves = 0x4FA83A);
Model palm(int seed, Colour leaves = 0x56B043);
Model pine(int seed, Colour needles = 0x2F8060);
Model snowyPine(int seed, Colour needles = 0x2F7F72);
Model deadTree(int seed, Colour bark = 0x6B4E3E);
// A twisted trunk under a low crown that is hung with moss.
Model gnarledTree(int seed, Colour leaves = 0x2F6E66);
// A gnarled tree with a lit door and windows.
Model hollowTree(int seed, Colour leaves = 0x3C8468);
Model stump(int seed, Colour moss = 0x6DB843);
Model fallenLog(int seed, Colour moss = 0x6DB843);

}  // namespace art::scenery
