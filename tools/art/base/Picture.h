#pragma once

#include <cstdint>
#include <vector>

#include "base/Vec2.h"

namespace art {

// Image pixels to a design pixel, unless an atlas says otherwise.
inline constexpr double standardDensity = 2;

// A finished image: what the model renderer and the painters make, and what the packer takes.
struct Picture {
    int width = 0, height = 0;
    // Row by row, as 0xAARRGGBB with the colour premultiplied by alpha (Cairo's ARGB32).
    std::vector<std::uint32_t> pixels;
    // The point, in image pixels from the top-left corner, that the game puts on the sprite's position. It may lie
    // outside the image.
    Vec2 origin;
    double density = standardDensity;

    // The same image, shown `offset` design pixels away from where it was.
    Picture shifted(Vec2 offset) const {
        Picture result = *this;
        result.origin = origin - offset * density;
        return result;
    }
};

}  // namespace art
