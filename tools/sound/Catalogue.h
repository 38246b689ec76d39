#pragma once

#include <functional>
#include <map>
#include <string>

#include "audio/Stereo.h"

namespace sound {

// How to make each finished sound, by its name.
using Catalogue = std::map<std::string, std::function<Stereo()>>;

void addMusic(Catalogue& catalogue);
void addScreenEffects(Catalogue& catalogue);
void addBattleEffects(Catalogue& catalogue);
void addDinosaurs(Catalogue& catalogue);

}  // namespace sound
