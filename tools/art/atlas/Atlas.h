#pragma once

#include <string>
#include <vector>

#include "atlas/Catalogue.h"
#include "atlas/Pixels.h"

namespace art {

// Many pictures in one image, and where to find each.
struct Atlas {
    // The largest texture that every phone can hold.
    static constexpr int largestSide = 4096;

    struct Region {
        std::string name;
        PixelRect area;
        // A rectangle round `area`, measured from its corner, whose centre is the picture's origin.
        PixelRect frame;
    };

    Picture image;
    std::vector<Region> regions;

    // Throws if the pictures do not fit.
    static Atlas pack(const std::vector<NamedPicture>& pictures, double density);

    // The XML that the game finds its pictures by.
    std::string frameList() const;
};

}  // namespace art
