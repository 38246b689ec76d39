#include "maps/Field.h"

#include <algorithm>

#include "base/Random.h"

namespace art::maps {

Field::Field(Box area, const std::function<double(Vec2)>& valueAt)
    : extent(area),
      columns(static_cast<int>(area.width() / spacing) + 2),
      rows(static_cast<int>(area.height() / spacing) + 2) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            values.push_back(valueAt({area.left + column * spacing, area.top + row * spacing}));
        }
    }
}

double Field::operator()(Vec2 point) const {
    const double x = (std::clamp(point.x, extent.left, extent.right) - extent.left) / spacing;
    const double y = (std::clamp(point.y, extent.top, extent.bottom) - extent.top) / spacing;
    const int column = static_cast<int>(x), row = static_cast<int>(y);
    const auto along = [&](int first) { return values[first] + (values[first + 1] - values[first]) * (x - column); };
    const double above = along(row * columns + column), below = along((row + 1) * columns + column);
    return above + (below - above) * (y - row);
}

Vec2 Field::uphill(Vec2 point) const {
    const auto slope = [&](Vec2 step) { return (*this)(point + step) - (*this)(point - step); };
    const Vec2 gradient{slope({spacing, 0}), slope({0, spacing})};
    return gradient / std::max(length(gradient), 1e-6);
}

double roundedMax(double a, double b, double radius) {
    const double overlap = std::max(radius - std::abs(a - b), 0.0) / radius;
    return std::max(a, b) + overlap * overlap * radius / 4;
}

double inside(double distance) { return std::clamp(0.5 - distance * 1.6, 0.0, 1.0); }

Cell cellAt(Vec2 point, int seed) {
    Cell cell;
    double nearest = 1e9, next = 1e9;
    for (int i = 0; i < 9; ++i) {
        const int column = static_cast<int>(std::floor(point.x)) + i % 3 - 1;
        const int row = static_cast<int>(std::floor(point.y)) + i / 3 - 1;
        Random random(column * 7919LL + row * 104729LL + seed * 15485863LL);
        const Vec2 middle{column + random.between(0.1, 0.9), row + random.between(0.1, 0.9)};
        const Vec2 offset = point - middle;
        const double squared = offset.x * offset.x + offset.y * offset.y;
        next = std::min(next, std::max(nearest, squared));
        if (squared >= nearest) continue;
        nearest = squared;
        cell = {.fromMiddle = offset, .luck = random.unit(), .middle = middle};
    }
    cell.toBorder = (std::sqrt(next) - std::sqrt(nearest)) / 2;
    return cell;
}

}  // namespace art::maps
