#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/EmbeddedAsset.h"
#include "platform/Geometry.h"

// The layout of a level. Every point is the top-left corner of a tile.
struct LevelFile {
    static constexpr int tileSize = 64;

    // A path that the level lacks is empty.
    std::array<std::vector<Point>, 4> paths;
    std::vector<Point> slots;
    std::vector<Point> gates;
    // The road's tiles, on which the earth shaker's cracks show.
    std::vector<Point> earthquakes;

    // The points of a path, numbered from 1; none if there is no such path.
    std::span<const Point> path(int number) const;

    // Throws, naming the file, if it is malformed.
    static LevelFile parse(const EmbeddedAsset& file);
    // The built-in layout of a level.
    static const LevelFile& of(int level);
};
