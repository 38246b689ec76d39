#pragma once

#include "base/Picture.h"

namespace art {

// The game's name, arched and grown round with brambles.
Picture gameLogo();

}  // namespace art
