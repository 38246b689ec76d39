/*
 * Describes solids as functions giving the signed distance from a point to the surface, negative
 * inside, each paired with a box that bounds it. Shapes live in a frame of their own, and their
 * functions hold copies of what they need, so they outlast the arguments they were made from. Some
 * distances are exact and others are estimates near the surface. Curves and outlines are prepared
 * here too, as knots for tubes and corners for plates.
 */
#include "model/Shape.h"

#include <utility>

#include "base/Random.h"

namespace art {
namespace {

double norm(double a, double b) { return std::sqrt(a * a + b * b); }

// The distance to the corner where two perpendicular faces meet, given the distance to each.
double cornerDistance(double a, double b) { return a > 0 && b > 0 ? norm(a, b) : std::max(a, b); }

// The hull of two balls.
class Span {
public:
    Span(Knot from, Knot to) : start(from.position), radius(from.radius), reach(length(to.position - from.position)) {
        const double growth = to.radius - from.radius;
        // When one ball swallows the other, the larger one is the whole hull. Leaving early also
        // avoids dividing by a zero reach and a taper of 1 or more, which would break the square
        // root.
        if (reach <= std::abs(growth) + 1e-6) {
            if (growth > 0) start = to.position, radius = to.radius;
            reach = 0;
            return;
        }
        axis = (to.position - start) / reach;
        taper = growth / reach;
        // The taper is the sine of the angle at which the side slopes, and lean is its tangent.
        // Radii of 1 and 4 set 5 apart give 0.6 and 0.75.
        lean = taper / std::sqrt(1 - taper * taper);
    }

    // Finds which ball along the axis has its surface nearest to the point, then measures to that
    // ball. On the span from radius 1 to 4 over a length of 5, a point 4 aside of the start leans
    // to 3 along the axis: 5 - 1 - 1.8 leaves 2.2.
    double distance(Vec3 p) const {
        const Vec3 offset = p - start;
        // Rounding can take the difference just below zero, which the square root must not see.
        const double along = dot(offset, axis), asideSquared = std::max(dot(offset, offset) - along * along, 0.0);
        const double nearest = std::clamp(along + std::sqrt(asideSquared) * lean, 0.0, reach);
        return std::sqrt(asideSquared + (along - nearest) * (along - nearest)) - radius - taper * nearest;
    }

private:
    Vec3 start, axis;
    double radius, reach, taper = 0, lean = 0;
};

}  // namespace

// Measures to the nearest edge and takes the sign from counting how many edges lie to the right of
// the point: an odd count means inside. The outline closes itself from last corner to first, may
// wind either way and must not be empty.
double outlineDistance(const std::vector<Vec2>& outline, Vec2 p) {
    double nearest = 1e18;
    bool inside = false;
    Vec2 previous = outline.back();
    for (const Vec2 corner : outline) {
        const Vec2 edge = previous - corner, offset = p - corner;
        // The tiny addend keeps a repeated corner, an edge of no length, from dividing by zero.
        const double t = (offset.x * edge.x + offset.y * edge.y) / (edge.x * edge.x + edge.y * edge.y + 1e-12);
        const Vec2 gap = offset - edge * std::clamp(t, 0.0, 1.0);
        nearest = std::min(nearest, gap.x * gap.x + gap.y * gap.y);
        // One strict comparison for both ends counts a corner level with the point once, not
        // twice. The second half asks which side the edge passes on without dividing by its
        // height.
        if ((corner.y > p.y) != (previous.y > p.y) && (edge.x * offset.y > edge.y * offset.x) == (edge.y > 0)) {
            inside = !inside;
        }
        previous = corner;
    }
    return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

Extent Extent::grown(double margin) const {
    return {low - Vec3{margin, margin, margin}, high + Vec3{margin, margin, margin}};
}

// Any corner may become the extreme one after a turn, so all eight are carried over. The result
// can be roomier than the turned solid needs.
Extent Extent::transformed(const Transform& transform) const {
    Extent result;
    for (const double x : {low.x, high.x}) {
        for (const double y : {low.y, high.y}) {
            for (const double z : {low.z, high.z}) result.include(transform.point({x, y, z}));
        }
    }
    return result;
}

// Boxes that merely touch do not count as overlapping.
bool Extent::overlaps(const Extent& other) const {
    const Vec3 shared = lowest(high, other.high) - highest(low, other.low);
    return shared.x > 0 && shared.y > 0 && shared.z > 0;
}

Knot alongCurve(const std::vector<Knot>& knots, double t) {
    const int last = static_cast<int>(knots.size()) - 1;
    // The clamp puts t = 1 at the end of the last stretch instead of beyond it. With four knots, t
    // = 0.5 falls half-way along the second. At least two knots are needed.
    const int index = std::clamp(static_cast<int>(t * last), 0, last - 1);
    const double u = t * last - index;
    const auto bowed = [&](auto member) {
        const auto value = [&](int offset) { return knots[index + offset].*member; };
        const auto way = value(1) - value(0), straight = way * 0;
        // How far the curve leans off the chord at each end; a free end mirrors the other, which makes an even arc.
        const auto leaving = index > 0 ? (value(1) - value(-1)) / 2 - way : straight;
        // At an inner knot both neighbouring stretches take the slope between the knots on either
        // side, so the curve passes through without a kink. With just two knots both leans are
        // zero and the curve is straight.
        const auto arriving = index + 1 < last ? way - (value(2) - value(0)) / 2 : leaving;
        return value(0) + way * u + ((index > 0 ? leaving : arriving) * (1 - u) + arriving * u) * (u * (1 - u));
    };
    const auto [thinner, thicker] = std::minmax(knots[index].radius, knots[index + 1].radius);
    // Bending may overshoot, so the radius is held between those of the two knots, which prevents
    // bulges and negative widths.
    return {bowed(&Knot::position), std::clamp(bowed(&Knot::radius), thinner, thicker)};
}

// Each pass cuts every corner by replacing an edge with its points at a quarter and three
// quarters. That doubles the corners, so a square has 16 after two passes.
std::vector<Vec2> roundedOutline(std::vector<Vec2> outline, int passes) {
    for (int pass = 0; pass < passes; ++pass) {
        std::vector<Vec2> finer;
        Vec2 previous = outline.back();
        for (const Vec2 corner : outline) {
            finer.insert(finer.end(), {mix(previous, corner, 0.25), mix(previous, corner, 0.75)});
            previous = corner;
        }
        outline = std::move(finer);
    }
    return outline;
}

namespace shapes {

// Takes the nearest of the spans between neighbouring knots, so it needs two knots or more. A box
// around all the balls also holds the hulls between them.
Shape tube(const std::vector<Knot>& knots) {
    Extent extent;
    std::vector<Span> spans;
    for (std::size_t n = 0; n < knots.size(); ++n) {
        const Extent ball = Extent{knots[n].position, knots[n].position}.grown(knots[n].radius);
        extent.include(ball.low);
        extent.include(ball.high);
        if (n > 0) spans.emplace_back(knots[n - 1], knots[n]);
    }
    const auto distance = [spans](const Vec3& p) {
        double nearest = 1e9;
        for (const Span& span : spans) nearest = std::min(nearest, span.distance(p));
        return nearest;
    };
    return {distance, extent};
}

Shape ellipsoid(Vec3 radii) {
    const auto distance = [inverse = Vec3{1 / radii.x, 1 / radii.y, 1 / radii.z}](const Vec3& p) {
        const Vec3 onBall = times(p, inverse);
        const double level = length(onBall) + 1e-9;
        // Divides the level by how fast it changes, which estimates the distance. With radii {4,
        // 2, 2}, the point {8, 0, 0} has level 2 and gives 4, as it should. The small addends keep
        // the centre from becoming 0 / 0.
        return level * (level - 1) / (length(times(onBall, inverse)) + 1e-9);
    };
    return {distance, {-radii, radii}};
}

Shape box(Vec3 halfSize, double rounding) {
    // The rounding may not exceed the smallest half size, or the core it is wrapped around would
    // turn inside out.
    rounding = std::min({rounding, halfSize.x, halfSize.y, halfSize.z});
    const auto distance = [core = halfSize - Vec3{rounding, rounding, rounding}, rounding](const Vec3& p) {
        const Vec3 out = highest(p, -p) - core;
        return length(highest(out, {})) + std::min(std::max({out.x, out.y, out.z}), 0.0) - rounding;
    };
    return {distance, {-halfSize, halfSize}};
}

Shape cone(double height, double bottomRadius, double topRadius, double rounding) {
    const double widest = std::max(bottomRadius, topRadius);
    rounding = std::min({rounding, height / 2, widest});
    // The factor turns a gap measured level into one measured square to the slanted side. For a
    // height of 4 and radii from 5 to 2 it is 0.8, so a point 5 out from the bottom edge is 4 from
    // the side.
    const double taper = (topRadius - bottomRadius) / height, upright = 1 / norm(1, taper);
    const auto distance = [=](const Vec3& p) {
        const double side = (norm(p.x, p.z) - bottomRadius - taper * p.y) * upright;
        // Both faces are drawn in by the rounding and the result is let out again, which rounds
        // the rim but leaves flat faces in place.
        return cornerDistance(side + rounding, std::abs(p.y - height / 2) - height / 2 + rounding) - rounding;
    };
    return {distance, {{-widest, 0, -widest}, {widest, height, widest}}};
}

Shape torus(double ringRadius, double tubeRadius) {
    const Vec3 corner{ringRadius + tubeRadius, tubeRadius, ringRadius + tubeRadius};
    return {[=](const Vec3& p) { return norm(norm(p.x, p.z) - ringRadius, p.y) - tubeRadius; }, {-corner, corner}};
}

Shape plate(const std::vector<Vec2>& outline, double thickness, double bevel) {
    // With a bevel, the rim keeps 0.3 of the half thickness and the rest swells up inwards: a
    // thickness of 20 gives a rim of 3 and a swell of 7.
    const double half = thickness / 2, rim = bevel > 0 ? half * 0.3 : half, swell = half - rim;
    Extent extent;
    for (const Vec2 corner : outline) extent.include({corner.x, corner.y, 0});
    // The swell is steepest at the outline, at 2 * swell / bevel. Scaling by this keeps the
    // sloping face from reporting more than the true distance.
    const double caution = bevel > 0 ? 1 / norm(1, 2 * swell / bevel) : 1;
    const auto distance = [=](const Vec3& p) {
        const double flat = outlineDistance(outline, {p.x, p.y});
        const double edgeward = bevel > 0 ? std::clamp(1 + flat / bevel, 0.0, 1.0) : 1;
        const double face = (std::abs(p.z) - swell * (1 - edgeward * edgeward)) * caution;
        return cornerDistance(flat, face) - rim;
    };
    // Scaling the face makes the rim count for more in z, so the middle stands slightly thicker
    // than half. The margin allows for that.
    return {distance, extent.grown(half + rim / caution - rim)};
}

Shape rock(Vec3 radii, std::uint64_t seed) {
    struct Facet {
        Vec3 normal;
        double distance;
    };
    constexpr int facetCount = 18;
    constexpr double goldenAngle = 137.508;
    Random random(seed);
    std::vector<Facet> facets;
    for (int n = 0; n < facetCount; ++n) {
        const double height = 1 - (2 * n + 1.0) / facetCount;
        // Even steps in height with a golden-angle turn spread the facets evenly around, and the
        // random part of the angle breaks up the regularity.
        const Vec3 out = around(std::sqrt(1 - height * height), n * goldenAngle + random.between(-22, 22), height);
        const Vec3 normal{out.x / radii.x, out.y / radii.y, out.z / radii.z};
        // One over the length is where a plane would just touch the ellipsoid, so the random share
        // sinks each facet below its surface. For radii of 10 the planes lie 7.8 to 9.5 from the
        // centre.
        facets.push_back({unit(normal), random.between(0.78, 0.95) / length(normal)});
    }
    const double wear = 0.1 * std::min({radii.x, radii.y, radii.z});
    const Shape hull = ellipsoid(radii * 1.15);
    const auto distance = [facets, wear, rounded = hull.distance](const Vec3& p) {
        double farthest = rounded(p);
        for (const Facet& facet : facets) {
            const double next = dot(p, facet.normal) - facet.distance;
            const double overlap = std::max(wear - std::abs(next - farthest), 0.0);
            // A smooth maximum that wears down the edges: where two faces are equally far, it adds
            // a quarter of wear. It never lowers the distance, so the rock stays within the hull's
            // box.
            farthest = std::max(farthest, next) + overlap * overlap / (4 * wear);
        }
        return farthest;
    };
    return {distance, hull.extent};
}

}  // namespace shapes
}  // namespace art
