#pragma once

#include "base/Random.h"
#include "model/Model.h"

// What trees and smaller plants are both made of.
namespace art::scenery {

// A cloud of leaves, dark below and sunlit above.
void addLeafCloud(Model& model, Vec3 centre, double radius, Colour leaves, Random& random);

// A bramble berry, beaded like the one that stands for lives and money.
void addBerry(Model& model, Vec3 centre, double radius, Random& random);

struct Fronds {
    int count = 7;
    double length = 20, width = 4;
    // Degrees above the level at which a frond sets out, and how far it has drooped by its tip.
    double rise = 60, droop = 90;
};

// A ring of feathery fronds that arch outwards.
void addFronds(Model& model, Vec3 centre, const Fronds& fronds, Colour leaves, Random& random);

}  // namespace art::scenery
