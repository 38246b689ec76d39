/*
 * Finds what parallel rays along z meet first, by stepping through distance fields that blend
 * within a solid. Greater z is nearer the viewer, so a ray's depth falls from high up towards a
 * floor. The constructor puts the parts in the camera's frame, groups them by solid and widens
 * their boxes by how far blends reach, and tracing relies on that order and those boxes. Each tile
 * of the grid then gathers the parts it overlaps and casts its rays through them.
 */
#include "model/Tracer.h"

namespace art {
namespace {

constexpr int tileSize = 16;
constexpr int mostSteps = 96;
constexpr double nowhere = 1e9;

// The lesser of two distances, with the crease between them filled over the given width.
double smoothMin(double a, double b, double width) {
    // Equal distances come out a quarter of the width lower: 3 and 3 with width 4 give 3 - 16 / 16
    // = 2. With width 0 the overlap can't exceed 0, so nothing is divided by it.
    const double overlap = width - std::abs(a - b);
    return std::min(a, b) - (overlap > 0 ? overlap * overlap / (4 * width) : 0);
}

}  // namespace

// One ray, and the stretches of it along which each part of a solid matters.
class Tracer::Ray {
public:
    explicit Ray(double raySpacing) : tolerance(raySpacing * 0.08) {}

    // Marches through the solids in turn; each need only be followed as far as the nearest hit so far.
    std::optional<Hit> cast(std::span<const Placed* const> parts, Vec3 end) {
        std::optional<Hit> nearest;
        // Relies on the parts being sorted by solid. Crossings are emptied for each solid, so
        // blends stay within one, and a hit must be described before that happens again. Raising
        // end.z to the hit leaves later solids only the stretch in front of it.
        for (auto next = parts.begin(); next != parts.end();) {
            crossings.clear();
            for (const int solid = (*next)->part->solid; next != parts.end() && (*next)->part->solid == solid; ++next) {
                cross(**next, end);
            }
            if (const auto depth = march(end.z)) {
                end.z = *depth;
                nearest = describe(end);
            }
        }
        return nearest;
    }

private:
    struct Crossing {
        const Placed* placed;
        Model::Role role;
        // Where the ray is at depth 0, in the part's frame.
        Vec3 origin;
        double front, back;

        double distance(Vec3 offset) const { return placed->part->shape.distance(origin + offset) * placed->scale; }
        // A part that doesn't add cuts away: the result is a smoothed maximum of the field and
        // -own. Order matters, since a cut affects only what was joined before it.
        double joined(double field, double own) const {
            return role == Model::Role::adds ? smoothMin(field, own, placed->blend)
                                             : -smoothMin(-field, own, placed->blend);
        }
    };

    void cross(const Placed& part, Vec3 end) {
        const Extent& seen = part.seen;
        if (end.x < seen.low.x || end.x > seen.high.x || end.y < seen.low.y || end.y > seen.high.y) return;
        if (seen.high.z < end.z) return;
        Crossing crossing{&part, part.part->role, part.inwards.point({end.x, end.y, 0}), nowhere, end.z};
        for (const auto axis : {&Vec3::x, &Vec3::y, &Vec3::z}) {
            // The tiny term replaces a rate of 0 when the ray runs parallel to a pair of faces.
            // Both crossings are then huge: with opposite signs between the faces, which clips
            // nothing, or with the same sign outside them, which puts front below back.
            const double rate = 1 / (part.inwards.zAxis.*axis + 1e-30);
            const double a = (part.reach.low.*axis - crossing.origin.*axis) * rate;
            const double b = (part.reach.high.*axis - crossing.origin.*axis) * rate;
            crossing.front = std::min(crossing.front, std::max(a, b));
            crossing.back = std::max(crossing.back, std::min(a, b));
        }
        if (crossing.front > crossing.back) crossings.push_back(crossing);
    }

    std::optional<double> march(double farthest) const {
        double depth = nowhere;
        for (int step = 0; step < mostSteps && depth > farthest; ++step) {
            // While no part is felt, field stays at 1e9 and the ray drops to the next front: with
            // fronts at 30 and 12, it lands on 30. From there a step still halts at 12, so the
            // second part can't be skipped. Reaching farthest or running out of steps is a miss.
            double field = nowhere, nextFront = -nowhere;
            for (const Crossing& crossing : crossings) {
                if (crossing.role == Model::Role::paints || depth < crossing.back) continue;
                if (depth > crossing.front) {
                    nextFront = std::max(nextFront, crossing.front);
                } else if (field < nowhere || crossing.role == Model::Role::adds) {
                    field = crossing.joined(field, crossing.distance(crossing.placed->inwards.zAxis * depth));
                }
            }
            if (field < tolerance) return depth;
            // Rays that graze a surface would creep along it, so each step is a little bolder than the last.
            depth = std::max(depth - field - step * tolerance * 0.5, nextFront);
        }
        return std::nullopt;
    }

    Hit describe(Vec3 position) const {
        constexpr double nudge = 0.01;
        Hit hit{position};
        double field = nowhere, closest = nowhere;
        Vec3 nudged{nowhere, nowhere, nowhere};
        for (const Crossing& crossing : crossings) {
            if (position.z > crossing.front || position.z < crossing.back) continue;
            const Placed& part = *crossing.placed;
            const Vec3 here = part.inwards.zAxis * position.z;
            const double own = crossing.distance(here);
            if (crossing.role == Model::Role::paints) {
                // A paint takes the colour only if the point is inside it and it follows the
                // surface's part in the model. A later part that takes over the surface resets the
                // painter.
                if (own < 0 && part.index > hit.part) hit.painter = part.index;
                continue;
            }
            const bool adds = crossing.role == Model::Role::adds;
            if (adds ? own < closest : -own > field) hit.part = hit.painter = part.index, closest = std::abs(own);
            field = crossing.joined(field, own);
            // A part this far off is beyond its blend and can't change the field, so three
            // distance calls are saved. The first part must still fill nudged.
            if (own > std::abs(field) + 2 * part.blend + 1 && nudged.x < nowhere) continue;
            nudged = {crossing.joined(nudged.x, crossing.distance(here + part.inwards.xAxis * nudge)),
                      crossing.joined(nudged.y, crossing.distance(here + part.inwards.yAxis * nudge)),
                      crossing.joined(nudged.z, crossing.distance(here + part.inwards.zAxis * nudge))};
        }
        hit.normal = unit(nudged - Vec3{field, field, field});
        return hit;
    }

    double tolerance;
    std::vector<Crossing> crossings;
};

Tracer::Tracer(const Model& model, const Transform& camera, bool grounded) {
    if (grounded) groundNormal = unit(camera.yAxis);
    const double zoom = camera.leastScale();
    for (const Model::Part& part : model.parts()) {
        const Transform outwards = camera * part.placement;
        placed.push_back({&part, static_cast<int>(placed.size()), outwards.inverse(), outwards.leastScale(),
                          part.blend * zoom, part.shape.extent, part.shape.extent.transformed(outwards)});
    }
    // Must be stable: cuts and paints depend on the model's order within a solid, which index also
    // keeps.
    std::ranges::stable_sort(placed, {}, [](const Placed& each) { return each.part->solid; });
    for (auto each = placed.begin(); each != placed.end(); ++each) {
        if (each->part->role == Model::Role::adds) {
            bounds.include(each->seen.grown(each->blend / 2).low);
            bounds.include(each->seen.grown(each->blend / 2).high);
        }
        // A part is felt as far away as any later part that blends with it can feel.
        double margin = each->blend;
        for (auto later = each + 1; later != placed.end() && later->part->solid == each->part->solid; ++later) {
            if (later->blend > margin && later->seen.grown(later->blend).overlaps(each->seen)) margin = later->blend;
        }
        // The margin is in camera units but reach is in the part's own, so a margin of 4 at scale
        // 2 grows it by 4.9 / 2 = 2.45.
        each->reach = each->reach.grown((margin * 1.2 + 0.1) / each->scale);
        each->seen = each->reach.transformed(camera * each->part->placement);
    }
}

void Tracer::trace(const RayGrid& grid, const Receiver& receive) const {
    for (int top = 0; top < grid.height; top += tileSize) {
        for (int left = 0; left < grid.width; left += tileSize) traceTile(grid, left, top, receive);
    }
}

void Tracer::traceTile(const RayGrid& grid, int left, int top, const Receiver& receive) const {
    const int right = std::min(left + tileSize, grid.width), bottom = std::min(top + tileSize, grid.height);
    // Reaches one ray past each side: with spacing 1 from 0, rays at 0.5 to 15.5 get a box from
    // -0.5 to 16.5. Rows run downwards, so bottom gives the low y.
    const Extent tile{{grid.x(left - 1), grid.y(bottom), -nowhere}, {grid.x(right), grid.y(top - 1), nowhere}};
    std::vector<const Placed*> inTile;
    for (const Placed& each : placed) {
        if (each.seen.overlaps(tile)) inTile.push_back(&each);
    }
    if (inTile.empty()) return;
    Ray ray(grid.spacing);
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            const double x = grid.x(column), y = grid.y(row);
            if (const auto hit = ray.cast(inTile, {x, y, floorDepth(x, y)})) receive(column, row, *hit);
        }
    }
}

double Tracer::floorDepth(double x, double y) const {
    const double behindAll = bounds.low.z - 1;
    if (!groundNormal) return behindAll;
    // The ground is a plane through the origin: for a normal of (0, 0.8, 0.6) and y = 3 it lies at
    // -2.4 / 0.6 = -4. The floor is whichever limit is nearer, and 1e-6 keeps the divisor above 0
    // when the ground is edge on.
    return std::max(behindAll, -(groundNormal->x * x + groundNormal->y * y) / std::max(groundNormal->z, 1e-6));
}

}  // namespace art
