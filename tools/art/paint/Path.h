#pragma once

#include <functional>
#include <vector>

#include "base/Vec2.h"
#include "paint/Box.h"

namespace art {

// An outline as a value. Curves are kept as short straight steps, so any path can be bent, roughened or measured.
// Angles are in radians, clockwise on the screen from the right.
class Path {
public:
    struct Contour {
        std::vector<Vec2> points;
        bool closed = false;
    };

    static Path line(std::vector<Vec2> points);
    static Path polygon(std::vector<Vec2> corners);
    static Path roundedPolygon(const std::vector<Vec2>& corners, double radius);
    // An open smooth curve through the points. A point given twice makes a corner.
    static Path curve(const std::vector<Vec2>& points);
    // A closed smooth curve through the points. A point given twice makes a corner.
    static Path blob(const std::vector<Vec2>& points);
    // A brush stroke along a smooth curve, whose width passes through the given widths from end to end.
    static Path taper(const std::vector<Vec2>& points, const std::vector<double>& widths);
    static Path circle(Vec2 centre, double radius);
    static Path ellipse(Vec2 centre, double radiusX, double radiusY);
    static Path arc(Vec2 centre, double radius, double fromAngle, double toAngle);
    static Path rect(Box box, double cornerRadius = 0);
    // A rectangle cut by hand: its corners are chipped and its sides stray by up to `roughness`.
    static Path hewn(Box box, double cornerSize, double roughness, int seed);
    // The first point is straight up.
    static Path star(Vec2 centre, double outerRadius, double innerRadius, int points = 5, double rounding = 0);

    Path& moveTo(Vec2 point);
    Path& lineTo(Vec2 point);
    Path& quadTo(Vec2 control, Vec2 end);
    Path& cubicTo(Vec2 firstControl, Vec2 secondControl, Vec2 end);
    Path& close();

    // Both outlines. Where they overlap they fill as one, unless one runs the other way round (see `reversed`).
    Path& operator+=(const Path& other);
    Path operator+(const Path& other) const { return Path(*this) += other; }

    Path warped(const std::function<Vec2(Vec2)>& move) const;
    Path moved(Vec2 offset) const;
    // Scaling, turning and mirroring are about (0, 0).
    Path scaled(double factor) const { return scaled(factor, factor); }
    Path scaled(double factorX, double factorY) const;
    Path rotated(double angle) const;
    Path mirrored() const { return scaled(-1, 1).reversed(); }
    // Added to a shape, a reversed one cuts a hole.
    Path reversed() const;
    // The same outline with no step longer than `step`, ready to be warped.
    Path subdivided(double step) const;
    // Strays from the outline by up to `amount`, in bumps about `wavelength` long.
    Path wobbled(double amount, double wavelength, int seed = 0) const;

    Box bounds() const;
    const std::vector<Contour>& contours() const { return parts; }

private:
    std::vector<Contour> parts;
};

}  // namespace art
