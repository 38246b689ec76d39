#pragma once

#include "base/Vec2.h"

namespace art {

// An upright rectangle.
struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Box around(Vec2 centre, double width, double height) {
        return {centre.x - width / 2, centre.y - height / 2, centre.x + width / 2, centre.y + height / 2};
    }
    static constexpr Box centred(double width, double height) { return around({}, width, height); }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Vec2 centre() const { return at(0.5, 0.5); }
    // The point at these shares of the width and the height.
    constexpr Vec2 at(double across, double down) const { return {left + width() * across, top + height() * down}; }
    // A negative margin shrinks the box.
    constexpr Box grown(double margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
    constexpr Box moved(Vec2 by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
};

}  // namespace art
