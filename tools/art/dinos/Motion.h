#pragma once

#include "dinos/Dinosaur.h"

// The poses of each animation. `t` runs from 0 at the first picture to 1 at the last; a walk's stops short of 1.
namespace art::dinos {

DinoPose walking(double t);
DinoPose walkingHardened(double t);
DinoPose roaring(double t);
DinoPose stomping(double t);
DinoPose falling(double t);

// How far off the ground a fall has the animal, as a share of the height that it falls from.
double heightOfFall(double t);

}  // namespace art::dinos
