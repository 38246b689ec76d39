#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

// A point or a direction in a model, in design pixels: x to the figure's front, y up, z to its right. Seen unturned,
// x is to the right of the screen and z comes out of it. The ground is at y = 0.
struct Vec3 {
    double x = 0, y = 0, z = 0;

    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec3 operator/(double divisor) const { return *this * (1 / divisor); }
};

constexpr double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
constexpr Vec3 times(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr Vec3 mix(Vec3 from, Vec3 to, double t) { return from + (to - from) * t; }
constexpr Vec3 lowest(Vec3 a, Vec3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
constexpr Vec3 highest(Vec3 a, Vec3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
inline double length(const Vec3& v) { return std::sqrt(dot(v, v)); }
inline Vec3 unit(Vec3 v) { return v / std::max(length(v), 1e-12); }

// Models take every angle in degrees.
constexpr double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// The point on a level circle round the y axis: 0 degrees is +x and 90 is -z, as for a yaw.
inline Vec3 around(double radius, double degrees, double height = 0) {
    return {radius * std::cos(radians(degrees)), height, -radius * std::sin(radians(degrees))};
}

// Rises smoothly from 0 to 1 as the value goes from `from` to `to`.
constexpr double smoothStep(double from, double to, double value) {
    const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

}  // namespace art
