#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace sound {

// A value that changes over the length of a sound: straight lines through evenly spaced points.
class Curve {
public:
    Curve(double constant) : points{constant} {}
    Curve(std::initializer_list<double> points) : points(points) {}

    // Progress runs from 0 at the start of the sound to 1 at its end.
    double at(double progress) const {
        const std::size_t last = points.size() - 1;
        const double place = progress * static_cast<double>(last);
        const std::size_t before = std::min(static_cast<std::size_t>(place), last);
        const double rise = points[std::min(before + 1, last)] - points[before];
        return points[before] + rise * (place - static_cast<double>(before));
    }

    Curve times(double factor) const {
        Curve scaled = *this;
        for (double& point : scaled.points) point *= factor;
        return scaled;
    }

    Curve plus(double offset) const {
        Curve shifted = *this;
        for (double& point : shifted.points) point += offset;
        return shifted;
    }

private:
    std::vector<double> points;
};

}  // namespace sound
