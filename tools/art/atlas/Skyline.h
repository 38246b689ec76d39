#pragma once

#include <vector>

#include "atlas/Pixels.h"

namespace art {

// Fills a strip of fixed width with rectangles, remembering only the outline of what is filled.
class Skyline {
public:
    explicit Skyline(int width) : stripWidth(width), ledges{{0, 0}} {}

    // Takes the free place nearest the top. The rectangle must be no wider than the strip.
    PixelRect place(int width, int height);
    int height() const;

private:
    // A level stretch of the outline, which runs to the start of the next.
    struct Ledge {
        int x, y;
    };

    int restingLevel(std::size_t firstLedge, int width) const;
    void raise(PixelRect placed);

    int stripWidth;
    std::vector<Ledge> ledges;
};

}  // namespace art
