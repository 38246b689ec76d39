#pragma once

#include "people/Person.h"

namespace art {

// Centred on the origin and facing +x, about 7 in radius.
Model head(const Look& look, Mood mood);

}  // namespace art
