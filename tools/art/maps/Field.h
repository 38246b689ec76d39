#pragma once

#include <functional>
#include <vector>

#include "paint/Box.h"

namespace art::maps {

// A smooth quantity over the map, worked out once on a grid so that every pixel can ask for it cheaply. Most fields
// are the distance to the edge of something, negative inside it.
class Field {
public:
    Field(Box area, const std::function<double(Vec2)>& valueAt);

    double operator()(Vec2 point) const;
    // The direction in which the value grows.
    Vec2 uphill(Vec2 point) const;

private:
    static constexpr double spacing = 2.5;

    Box extent;
    int columns, rows;
    std::vector<double> values;
};

// The greater and the lesser of two distances, with the corner between them rounded over `radius`.
double roundedMax(double a, double b, double radius);
inline double roundedMin(double a, double b, double radius) { return -roundedMax(-a, -b, radius); }

// How much of a pixel lies where the distance is negative.
double inside(double distance);

// A point's place in an uneven paving of cells about one unit wide.
struct Cell {
    double toBorder = 0;
    Vec2 fromMiddle;
    // From 0 to 1, and the same all over the cell.
    double luck = 0;
    Vec2 middle;
};

Cell cellAt(Vec2 point, int seed);

// The choice that a luck from 0 to 1 falls on.
template <class Choice>
Choice chosen(const std::vector<Choice>& choices, double luck) {
    return choices[static_cast<std::size_t>(luck * static_cast<double>(choices.size()))];
}

// The ground is seen at a slant, so whatever lies on it is wider than it is deep.
inline constexpr double groundSlant = 1.5;
constexpr Vec2 onGround(Vec2 point, double size) { return {point.x / size, point.y * groundSlant / size}; }

}  // namespace art::maps
