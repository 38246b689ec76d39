/*
 * Builds, combines and undoes placements, each held as three axis columns and a position. Turns
 * and moves multiply a small local transform on the right, so they act in the frame made so far,
 * and every operation returns a new value. The least scale is measured through the inverse.
 */
#include "model/Transform.h"

namespace art {

Transform Transform::moved(Vec3 offset) const { return *this * at(offset); }

Transform Transform::yawed(double degrees) const {
    const double c = std::cos(radians(degrees)), s = std::sin(radians(degrees));
    return *this * Transform{.xAxis = {c, 0, -s}, .zAxis = {s, 0, c}};
}

Transform Transform::pitched(double degrees) const {
    const double c = std::cos(radians(degrees)), s = std::sin(radians(degrees));
    return *this * Transform{.xAxis = {c, s, 0}, .yAxis = {-s, c, 0}};
}

Transform Transform::rolled(double degrees) const {
    const double c = std::cos(radians(degrees)), s = std::sin(radians(degrees));
    return *this * Transform{.yAxis = {0, c, s}, .zAxis = {0, -s, c}};
}

Transform Transform::aimed(Vec3 direction) const {
    if (length(direction) == 0) return *this;
    const Vec3 up = unit(direction);
    if (up.y < -0.999999) return pitched(180);
    // For up = (1, 0, 0), k is 1 and the x axis becomes (0, -1, 0), a quarter turn about z. Near
    // up.y = -1 the divisor approaches 0, so straight down has to be handled first.
    const double k = 1 / (1 + up.y);
    return *this * Transform{.xAxis = {1 - up.x * up.x * k, -up.x, -up.x * up.z * k},
                             .yAxis = up,
                             .zAxis = {-up.x * up.z * k, -up.z, 1 - up.z * up.z * k}};
}

Transform Transform::stretched(Vec3 factors) const {
    return {xAxis * factors.x, yAxis * factors.y, zAxis * factors.z, position};
}

Transform Transform::operator*(const Transform& inner) const {
    return {direction(inner.xAxis), direction(inner.yAxis), direction(inner.zAxis), point(inner.position)};
}

Transform Transform::inverse() const {
    // Must not be 0, so no axis may be stretched by 0. A mirrored frame has a negative volume and
    // inverts just as well.
    const double volume = dot(xAxis, cross(yAxis, zAxis));
    const Vec3 a = cross(yAxis, zAxis) / volume, b = cross(zAxis, xAxis) / volume, c = cross(xAxis, yAxis) / volume;
    Transform result{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}};
    result.position = -result.direction(position);
    return result;
}

double Transform::leastScale() const {
    // The rows' absolute sums bound the greatest eigenvalue of the inverse's Gram matrix, and equal it without shear.
    const Transform back = inverse();
    double greatest = 0;
    for (const Vec3 axis : {back.xAxis, back.yAxis, back.zAxis}) {
        const double sum =
            std::abs(dot(axis, back.xAxis)) + std::abs(dot(axis, back.yAxis)) + std::abs(dot(axis, back.zAxis));
        greatest = std::max(greatest, sum);
    }
    // Stretching the default frame by 2, 3 and 4 gives sums of 1/4, 1/9 and 1/16, and so a result
    // of 2.
    return 1 / std::sqrt(greatest);
}

}  // namespace art
