/*
 * Places rectangles one by one against an outline of ledges sorted by x, and raises the outline
 * under each. Levels grow downwards from 0, and gaps closed off beneath a rectangle are not used
 * again.
 */
#include "atlas/Skyline.h"

#include <algorithm>
#include <limits>

namespace art {

PixelRect Skyline::place(int width, int height) {
    PixelRect best{0, std::numeric_limits<int>::max(), width, height};
    for (std::size_t first = 0; first < ledges.size() && ledges[first].x + width <= stripWidth; ++first) {
        const int y = restingLevel(first, width);
        // On equal levels the leftmost place wins.
        if (y < best.y) best = {ledges[first].x, y, width, height};
    }
    raise(best);
    return best;
}

int Skyline::height() const { return std::ranges::max(ledges, {}, &Ledge::y).y; }

int Skyline::restingLevel(std::size_t firstLedge, int width) const {
    int level = 0;
    for (std::size_t i = firstLedge; i < ledges.size() && ledges[i].x < ledges[firstLedge].x + width; ++i) {
        level = std::max(level, ledges[i].y);
    }
    return level;
}

void Skyline::raise(PixelRect placed) {
    const int right = placed.x + placed.width;
    const auto first = std::ranges::lower_bound(ledges, placed.x, {}, &Ledge::x);
    const auto beyond = std::ranges::upper_bound(ledges, right, {}, &Ledge::x);
    // Keeps the old level to the right of the rectangle. In a strip 30 wide, placing 10 by 4 turns
    // {0, 0} into {0, 4} and {10, 0}.
    const Ledge remainder{right, std::prev(beyond)->y};
    ledges.insert(ledges.erase(first, beyond), {{placed.x, placed.y + placed.height}, remainder});
}

}  // namespace art
