#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "base/Vec2.h"
#include "model/Transform.h"

namespace art {

// A box along the axes, which starts out empty.
struct Extent {
    Vec3 low{1e9, 1e9, 1e9}, high{-1e9, -1e9, -1e9};

    void include(Vec3 point) { low = lowest(low, point), high = highest(high, point); }
    Extent grown(double margin) const;
    Extent transformed(const Transform& transform) const;
    bool overlaps(const Extent& other) const;
};

// A solid round its own origin, known by the distance from any point to its surface (negative inside).
struct Shape {
    std::function<double(const Vec3&)> distance;
    Extent extent;
};

// A place that a tube passes through, and how thick it is there.
struct Knot {
    Vec3 position;
    double radius = 1;
};

// The place at `t`, from 0 to 1, on the smooth curve through the knots.
Knot alongCurve(const std::vector<Knot>& knots, double t);

// The outline with its corners cut off; each pass doubles the points.
std::vector<Vec2> roundedOutline(std::vector<Vec2> outline, int passes = 2);

// How far a point is from a closed outline; negative inside it.
double outlineDistance(const std::vector<Vec2>& outline, Vec2 p);

namespace shapes {

Shape tube(const std::vector<Knot>& knots);
Shape ellipsoid(Vec3 radii);
Shape box(Vec3 halfSize, double rounding);
Shape cone(double height, double bottomRadius, double topRadius, double rounding);
Shape torus(double ringRadius, double tubeRadius);
Shape plate(const std::vector<Vec2>& outline, double thickness, double bevel);
Shape rock(Vec3 radii, std::uint64_t seed);

}  // namespace shapes
}  // namespace art
