/*
 * Combines a node's transform with its parent's pose, and converts between the node's space and
 * the screen. Poses are built from the root downwards with then, so each carries the position,
 * axes and colour of the whole chain above it. toLocal undoes toScreen.
 */
#include "platform/NodeTransform.h"

#include <cmath>

namespace {

Colour tinted(Colour colour, const NodeTransform& transform) {
    const auto channel = [&](int shift) { return static_cast<float>(transform.tint >> shift & 0xFF) / 255; };
    return {colour.r * channel(16), colour.g * channel(8), colour.b * channel(0),
            colour.a * std::clamp(static_cast<float>(transform.alpha), 0.0F, 1.0F)};
}

}  // namespace

Pose Pose::then(const NodeTransform& child) const {
    Point across = xAxis;
    Point down = yAxis;
    if (child.rotation != 0) {
        const double cosine = std::cos(child.rotation);
        const double sine = std::sin(child.rotation);
        // At a quarter turn across becomes yAxis and down becomes -xAxis.
        across = xAxis * cosine + yAxis * sine;
        down = yAxis * cosine - xAxis * sine;
    }
    return {toScreen(child.position()), across * child.scaleX, down * child.scaleY, tinted(colour, child)};
}

Point Pose::toLocal(Point screen) const {
    const double area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (area == 0) return {NAN, NAN};
    const Point offset = screen - origin;
    // Solves offset = xAxis * x + yAxis * y: with axes (2, 0) and (0, 2) the area is 4, and an
    // offset of (6, 4) gives (12 / 4, 8 / 4) = (3, 2).
    return {(offset.x * yAxis.y - offset.y * yAxis.x) / area, (xAxis.x * offset.y - xAxis.y * offset.x) / area};
}

std::array<Point, 4> Pose::corners(const Rect& local) const {
    const Point topLeft = toScreen({local.x, local.y});
    const Point across = xAxis * local.width;
    const Point down = yAxis * local.height;
    return {topLeft, topLeft + across, topLeft + across + down, topLeft + down};
}
