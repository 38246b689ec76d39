#pragma once

#include <string>

#include "audio/Stereo.h"

namespace sound {

// The bytes of an Ogg Vorbis file, which decodes to exactly as many samples as were given.
std::string encodeOgg(const Stereo& sound);

}  // namespace sound
