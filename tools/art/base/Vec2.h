#pragma once

#include <cmath>

#include "platform/Geometry.h"

namespace art {

// A point or an offset on the screen: x to the right, y downwards.
struct Vec2 {
    double x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr bool operator==(const Vec2&) const = default;
};

// The game's points are in design pixels too.
constexpr Vec2 toVec2(Point point) { return {point.x, point.y}; }

inline double length(Vec2 v) { return std::hypot(v.x, v.y); }
constexpr Vec2 mix(Vec2 from, Vec2 to, double t) { return from + (to - from) * t; }
// The offset of the given length at an angle in radians, which turns clockwise on the screen from the right.
inline Vec2 polar(double radius, double angle) { return {radius * std::cos(angle), radius * std::sin(angle)}; }

}  // namespace art
