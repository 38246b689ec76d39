/*
 * Builds outlines as lists of points and reshapes them. The shape makers rest on a few drawing
 * calls, of which cubicTo flattens a curve into straight steps at once, so later stages see
 * nothing but points. Drawing calls append to the last contour and return the same path for
 * chaining, whereas the reshaping ones leave their source alone and return a new path. quadTo and
 * cubicTo need a contour that already holds a point, since they start from its last one.
 */
#include "paint/Path.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "base/Random.h"
#include "paint/Noise.h"

namespace art {
namespace {

using std::numbers::pi;

constexpr int stepsPerCurve = 14;
constexpr int stepsPerTurn = 120;

Vec2 direction(Vec2 offset) { return offset / std::max(length(offset), 1e-9); }

// Catmull-Rom: the curve leaves each point parallel to the line between that point's neighbours.
Path smoothThrough(const std::vector<Vec2>& points, bool closed) {
    const int count = static_cast<int>(points.size());
    // A closed curve wraps round, so its last point has the first as neighbour; an open one
    // repeats its end points, which stand in for the neighbours they lack.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    Path path;
    path.moveTo(at(0));
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        // A repeated point adds no step. It still makes the corner: in A, B, B, C the curve
        // reaches B along B - A and leaves it along C - B, because each copy has the other as a
        // neighbour.
        if (at(i) == at(i + 1)) continue;
        // A sixth, because the slope is half the distance between the neighbours and a cubic's
        // control lies a third of the slope away.
        path.cubicTo(at(i) + (at(i + 1) - at(i - 1)) / 6, at(i + 1) - (at(i + 2) - at(i)) / 6, at(i + 1));
    }
    return closed ? path.close() : path;
}

std::vector<Vec2> cornersOf(Box box) { return {box.at(0, 0), box.at(1, 0), box.at(1, 1), box.at(0, 1)}; }

}  // namespace

Path Path::line(std::vector<Vec2> points) {
    Path path;
    path.parts.push_back({std::move(points)});
    return path;
}

Path Path::polygon(std::vector<Vec2> corners) { return line(std::move(corners)).close(); }

Path Path::roundedPolygon(const std::vector<Vec2>& corners, double radius) {
    // Controls this far towards the corner make a right angle a quarter circle.
    constexpr double roundness = 0.5523;
    const std::size_t count = corners.size();
    Path path;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 corner = corners[i];
        // No cut takes more than half a side, so two neighbouring ones cannot overlap: on a side
        // 10 long a radius of 8 is cut to 5.
        const auto towards = [&](Vec2 other) {
            return corner + direction(other - corner) * std::min(radius, length(other - corner) / 2);
        };
        const Vec2 in = towards(corners[(i + count - 1) % count]), out = towards(corners[(i + 1) % count]);
        path.lineTo(in).cubicTo(mix(in, corner, roundness), mix(out, corner, roundness), out);
    }
    return path.close();
}

Path Path::curve(const std::vector<Vec2>& points) { return smoothThrough(points, false); }

Path Path::blob(const std::vector<Vec2>& points) { return smoothThrough(points, true); }

Path Path::taper(const std::vector<Vec2>& points, const std::vector<double>& widths) {
    std::vector<Vec2> profile(widths.size());
    // The index as x keeps equal widths apart; as equal points they would be skipped by
    // smoothThrough.
    std::ranges::transform(widths, profile.begin(), [index = 0.0](double width) mutable {
        return Vec2{index++, width};
    });
    const std::vector<Vec2> spine = curve(points).parts[0].points, widthAlong = curve(profile).parts[0].points;
    const std::size_t last = spine.size() - 1, lastWidth = widthAlong.size() - 1;
    std::vector<Vec2> outline(2 * spine.size());
    for (std::size_t i = 0; i <= last; ++i) {
        // Maps a step of the spine to a fractional step of the widths. Three distinct points give
        // last = 28 and two widths lastWidth = 14, so i = 7 falls at 3.5, halfway between samples
        // 3 and 4. The points must not all coincide, or last is 0.
        const double place = static_cast<double>(i * lastWidth) / static_cast<double>(last);
        const auto before = static_cast<std::size_t>(place);
        const Vec2 sample =
            mix(widthAlong[before], widthAlong[std::min(before + 1, lastWidth)], place - std::floor(place));
        const Vec2 along = direction(spine[std::min(i + 1, last)] - spine[i == 0 ? 0 : i - 1]);
        // The smooth curve can dip below zero between small widths, which would make the two sides
        // cross.
        const Vec2 side = Vec2{along.y, -along.x} * (std::max(sample.y, 0.0) / 2);
        outline[i] = spine[i] + side;
        // Filling from the back makes the outline go out along one side and return along the
        // other.
        outline[outline.size() - 1 - i] = spine[i] - side;
    }
    return polygon(std::move(outline));
}

Path Path::circle(Vec2 centre, double radius) { return ellipse(centre, radius, radius); }

Path Path::ellipse(Vec2 centre, double radiusX, double radiusY) {
    return arc({}, 1, 0, 2 * pi).close().scaled(radiusX, radiusY).moved(centre);
}

Path Path::arc(Vec2 centre, double radius, double fromAngle, double toAngle) {
    const int steps = 1 + static_cast<int>(std::abs(toAngle - fromAngle) / (2 * pi) * stepsPerTurn);
    Path path;
    for (int i = 0; i <= steps; ++i) path.lineTo(centre + polar(radius, fromAngle + (toAngle - fromAngle) * i / steps));
    return path;
}

Path Path::rect(Box box, double cornerRadius) {
    return cornerRadius > 0 ? roundedPolygon(cornersOf(box), cornerRadius) : polygon(cornersOf(box));
}

Path Path::hewn(Box box, double cornerSize, double roughness, int seed) {
    Random random(seed);
    const std::vector<Vec2> corners = cornersOf(box);
    std::vector<Vec2> outline;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
        // cornersOf goes clockwise from the top left, so this quarter turn points into the box:
        // along (1, 0) gives (0, 1), which is down.
        const Vec2 along = direction(to - from), inwards{-along.y, along.x};
        const Vec2 start = from + along * (cornerSize * random.between(0.6, 1.2));
        const Vec2 end = to - along * (cornerSize * random.between(0.6, 1.2));
        const int facets = 1 + static_cast<int>(length(end - start) / 45);
        for (int facet = 0; facet <= facets; ++facet) {
            outline.push_back(mix(start, end, 1.0 * facet / facets) + inwards * random.between(0, roughness));
        }
    }
    return roundedPolygon(outline, cornerSize * 0.45);
}

Path Path::star(Vec2 centre, double outerRadius, double innerRadius, int points, double rounding) {
    std::vector<Vec2> corners;
    for (int i = 0; i < points; ++i) {
        const double angle = 2 * pi * i / points - pi / 2;
        corners.push_back(centre + polar(outerRadius, angle));
        corners.push_back(centre + polar(innerRadius, angle + pi / points));
    }
    return rounding > 0 ? roundedPolygon(corners, rounding) : polygon(corners);
}

Path& Path::moveTo(Vec2 point) {
    parts.push_back({{point}});
    return *this;
}

Path& Path::lineTo(Vec2 point) {
    if (parts.empty()) return moveTo(point);
    parts.back().points.push_back(point);
    return *this;
}

Path& Path::quadTo(Vec2 control, Vec2 end) {
    return cubicTo(mix(parts.back().points.back(), control, 2.0 / 3), mix(end, control, 2.0 / 3), end);
}

Path& Path::cubicTo(Vec2 firstControl, Vec2 secondControl, Vec2 end) {
    // A copy, as lineTo grows the vector that holds it.
    const Vec2 start = parts.back().points.back();
    for (int step = 1; step <= stepsPerCurve; ++step) {
        const double t = 1.0 * step / stepsPerCurve;
        const Vec2 middle = mix(firstControl, secondControl, t);
        lineTo(mix(mix(mix(start, firstControl, t), middle, t), mix(middle, mix(secondControl, end, t), t), t));
    }
    return *this;
}

Path& Path::close() {
    parts.back().closed = true;
    return *this;
}

Path& Path::operator+=(const Path& other) {
    parts.insert(parts.end(), other.parts.begin(), other.parts.end());
    return *this;
}

Path Path::warped(const std::function<Vec2(Vec2)>& move) const {
    Path result = *this;
    for (Contour& contour : result.parts) std::ranges::transform(contour.points, contour.points.begin(), move);
    return result;
}

Path Path::moved(Vec2 offset) const {
    return warped([=](Vec2 point) { return point + offset; });
}

Path Path::scaled(double factorX, double factorY) const {
    return warped([=](Vec2 point) { return Vec2{point.x * factorX, point.y * factorY}; });
}

Path Path::rotated(double angle) const {
    // The images of the x and y axes; a quarter turn takes (1, 0) to (0, 1), which is clockwise
    // with y downwards.
    const Vec2 right = polar(1, angle), down{-right.y, right.x};
    return warped([=](Vec2 point) { return right * point.x + down * point.y; });
}

Path Path::reversed() const {
    Path result = *this;
    for (Contour& contour : result.parts) std::ranges::reverse(contour.points);
    return result;
}

Path Path::subdivided(double step) const {
    Path result;
    for (const auto& [points, closed] : parts) {
        result.moveTo(points[0]);
        // A closed contour gets one more side, back to its first point, which `%` reaches; that
        // point then stands at both ends.
        for (std::size_t i = 1; i < points.size() + (closed ? 1 : 0); ++i) {
            const Vec2 from = points[i - 1], to = points[i % points.size()];
            const int steps = 1 + static_cast<int>(length(to - from) / step);
            for (int k = 1; k <= steps; ++k) result.lineTo(mix(from, to, 1.0 * k / steps));
        }
        if (closed) result.close();
    }
    return result;
}

Path Path::wobbled(double amount, double wavelength, int seed) const {
    return subdivided(wavelength / 6).warped([=](Vec2 point) {
        const Vec2 place = point / wavelength;
        // The noise less 0.5, times twice `amount`, gives a shift within `amount` on each axis. It
        // hangs on the place alone, so the repeated end point of a closed contour still meets its
        // start.
        return point + Vec2{valueNoise(place, seed) - 0.5, valueNoise(place, seed + 977) - 0.5} * (2 * amount);
    });
}

Box Path::bounds() const {
    if (parts.empty()) return {};
    constexpr double far = std::numeric_limits<double>::infinity();
    // Starts inside out, so that the first point sets all four sides.
    Box box{far, far, -far, -far};
    for (const Contour& contour : parts) {
        for (const auto [x, y] : contour.points) {
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
        }
    }
    return box;
}

}  // namespace art
