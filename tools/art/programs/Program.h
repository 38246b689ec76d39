#pragma once

#include <filesystem>

#include "atlas/Catalogue.h"

namespace art {

// Which of the 25 maps the map program is to paint. The other programs are given no level.
struct LevelChoice {
    int number = 0;
    // Read when the program runs, so that a change to one level's layout repaints only that level.
    std::filesystem::path file;
};

// Each program is Main.cpp and one definition of this function.
void fillAtlas(Catalogue& catalogue, const LevelChoice& level);

}  // namespace art
