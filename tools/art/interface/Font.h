#pragma once

#include <string_view>

#include "atlas/Catalogue.h"

namespace art {

// Adds the glyph of each of these characters, named by its code.
void addGlyphs(Catalogue& catalogue, std::string_view characters);
// Adds every printable character and the names of the three kinds of building.
void addFont(Catalogue& catalogue);

}  // namespace art
