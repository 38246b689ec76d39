#pragma once

#include "model/Model.h"

// The mother rex with the detail that a close-up needs.
namespace art {

// Head and neck in full roar, facing +x. The skull is a ball of radius 10 round the origin.
Model roaringRexBust();
// A forearm that reaches along +x, with its wrist at the origin.
Model rexClaw();

}  // namespace art
