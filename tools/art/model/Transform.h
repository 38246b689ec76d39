#pragma once

#include "model/Vec3.h"

namespace art {

// Where a joint is and how it is turned. Each step works in the frame that the steps before it made, so
// `at(shoulder).pitched(30).scaled(2)` goes to the shoulder, turns there, and then doubles what is put in it.
struct Transform {
    Vec3 xAxis{1, 0, 0}, yAxis{0, 1, 0}, zAxis{0, 0, 1}, position;

    Transform moved(Vec3 offset) const;
    // About y: a positive angle turns the nose (+x) to the figure's left (-z).
    Transform yawed(double degrees) const;
    // About z: a positive angle lifts the nose.
    Transform pitched(double degrees) const;
    // About x: a positive angle leans the top to the figure's right (+z).
    Transform rolled(double degrees) const;
    // Turns by the shortest way until y points along the direction.
    Transform aimed(Vec3 direction) const;
    Transform scaled(double factor) const { return stretched({factor, factor, factor}); }
    // A negative factor mirrors.
    Transform stretched(Vec3 factors) const;

    constexpr Vec3 direction(Vec3 v) const { return xAxis * v.x + yAxis * v.y + zAxis * v.z; }
    constexpr Vec3 point(Vec3 p) const { return direction(p) + position; }
    Transform operator*(const Transform& inner) const;
    Transform inverse() const;
    // The least that any length is multiplied by.
    double leastScale() const;
};

inline Transform at(Vec3 position) { return {.position = position}; }

}  // namespace art
