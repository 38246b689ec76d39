#pragma once

#include <cstdint>

#include "platform/Backend.h"
#include "platform/Geometry.h"

// How a node stands relative to its parent. Everything in it also acts on the node's children.
struct NodeTransform {
    double x = 0, y = 0;
    // A negative scale mirrors.
    double scaleX = 1, scaleY = 1;
    // In radians, clockwise on the screen.
    double rotation = 0;
    double alpha = 1;
    // 0xRRGGBB, multiplying the picture's colours.
    std::uint32_t tint = 0xFFFFFF;
    bool visible = true;

    Point position() const { return {x, y}; }
    void setPosition(Point point) {
        x = point.x;
        y = point.y;
    }
    void setScale(double scale) { scaleX = scaleY = scale; }
};

// The transforms of a node and all its ancestors, combined: it takes the node's own space to the screen.
struct Pose {
    Point origin;
    Point xAxis{1, 0}, yAxis{0, 1};
    Colour colour;

    // The pose of a child with the given transform.
    Pose then(const NodeTransform& child) const;

    Point toScreen(Point local) const { return origin + xAxis * local.x + yAxis * local.y; }
    // Not a number if the pose is scaled to nothing, and so inside no rectangle.
    Point toLocal(Point screen) const;
    std::array<Point, 4> corners(const Rect& local) const;
};
