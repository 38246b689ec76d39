#pragma once

#include "base/Picture.h"

namespace art {

// The roaring rex on a rounded square, 256 image pixels across.
Picture applicationIcon();

}  // namespace art
