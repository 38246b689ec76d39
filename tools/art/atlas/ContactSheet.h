#pragma once

#include <vector>

#include "atlas/Catalogue.h"
#include "base/Colour.h"

namespace art {

// Pictures in rows with their names beneath, for the artist to look over.
struct ContactSheet {
    double zoom = 1;
    Colour ground = 0x8FA876;
    // Whether a cross shows each picture's origin.
    bool marksOrigins = false;

    // As many pages as the pictures need.
    std::vector<Picture> pages(const std::vector<NamedPicture>& pictures) const;
};

}  // namespace art
