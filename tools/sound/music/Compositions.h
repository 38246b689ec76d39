/*
 * Hands out the game's music, each piece as a Score returned by value.
 */
#pragma once

#include "music/Score.h"

namespace sound {

Score titleMusic();
Score levelSelectMusic();
Score levelMusic();
Score bossMusic();
Score winJingle();
Score loseJingle();

}  // namespace sound
