/*
 * Keeps the master volume, telling the back end only when it changes, and measures directions and
 * gaps between points and boxes.
 */
#include "net/Functions.h"

#include <cmath>
#include <numbers>

void EntityServices::setVolume(double newVolume) {
    newVolume = std::max(newVolume, 0.0);
    if (newVolume == masterVolume) return;
    masterVolume = newVolume;
    Backend::instance().setMasterVolume(masterVolume);
}

double EntityServices::angle(Point from, Point to) {
    // The factor is negative because y runs downwards: a target straight above gives atan2 a
    // quarter turn below zero, which comes out as 90.
    const double degrees = std::atan2(to.y - from.y, to.x - from.x) * (-180 / std::numbers::pi);
    return degrees < 0 ? degrees + 360 : degrees;
}

double EntityServices::distance(Point from, Point to) {
    const Point offset = to - from;
    return std::sqrt(offset.x * offset.x + offset.y * offset.y);
}

double EntityServices::distanceRects(const Rect& first, const Rect& second) {
    const double across = std::max({0.0, first.x - second.right(), second.x - first.right()});
    const double down = std::max({0.0, first.y - second.bottom(), second.y - first.bottom()});
    return distance({}, {across, down});
}
