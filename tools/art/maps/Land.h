#pragma once

#include <vector>

#include "maps/Field.h"
#include "maps/Scene.h"

namespace art::maps {

// A point of a road's middle line, and the way that the dinosaurs walk there.
struct Waypoint {
    Vec2 at, heading;

    // From side to side of the picture, rather than up or down it.
    bool runsAcross() const { return heading.y == 0; }
    // So far further on, and so far to a walker's right.
    Vec2 beside(double ahead, double right) const { return at + heading * ahead + Vec2{-heading.y, heading.x} * right; }
};

// Where the game is played, in design pixels.
struct Layout {
    Box area;
    // The corners of each path's middle line.
    std::vector<std::vector<Vec2>> paths;
    std::vector<Vec2> slots;
    // Where the roads cross the edge of the map.
    std::vector<Waypoint> entrances, gates;
};

inline constexpr double roadHalfWidth = 24;
inline constexpr double cliffHeight = 36;
// How far the palisade lies from the point where the road leaves the map, along the road and across it.
inline constexpr double villageDepth = 70, villageHalfWidth = 112;

// The lie of the land, as the distance from any point of the picture to each of its features.
struct Land {
    Land(Layout plan, Climate weather, const Scene& scene, int chance);

    // How far down a cliff's face the point is, from 0 to 1; nothing if it is not on one.
    std::optional<double> downCliff(Vec2 point) const;
    double toEntrance(Vec2 point) const;
    // Points of the roads about `spacing` apart; a stretch that paths share is given once.
    std::vector<Waypoint> alongRoads(double spacing) const;

    Layout layout;
    Climate climate;
    int seed;
    Field road, slot, village, water;
    // The level tops of the highlands, from whose lower edge the cliffs hang.
    Field highland;
};

}  // namespace art::maps
