#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "model/Model.h"

namespace art {

// A lattice of rays that run down the camera's z axis, in rows from the top.
struct RayGrid {
    double left = 0, top = 0, spacing = 1;
    int width = 0, height = 0;

    double x(int column) const { return left + (column + 0.5) * spacing; }
    double y(int row) const { return top - (row + 0.5) * spacing; }
    std::size_t size() const { return index(0, height); }
    std::size_t index(int column, int row) const { return static_cast<std::size_t>(row) * width + column; }
};

// Finds where rays meet a model, by marching through its distance field. All places are in the camera's frame.
class Tracer {
public:
    struct Hit {
        Vec3 position, normal;
        // The part whose surface it is, and the one that gives it its material.
        int part = 0, painter = 0;
    };
    using Receiver = std::function<void(int column, int row, const Hit&)>;

    Tracer(const Model& model, const Transform& camera, bool grounded);

    // A box that holds everything visible.
    const Extent& extent() const { return bounds; }
    void trace(const RayGrid& grid, const Receiver& receive) const;

private:
    struct Placed {
        const Model::Part* part;
        int index;
        Transform inwards;
        double scale, blend;
        // The space in which the part has any effect, in its own frame and in the camera's.
        Extent reach, seen;
    };
    class Ray;

    void traceTile(const RayGrid& grid, int left, int top, const Receiver& receive) const;
    double floorDepth(double x, double y) const;

    // In order of their solids.
    std::vector<Placed> placed;
    Extent bounds;
    std::optional<Vec3> groundNormal;
};

}  // namespace art
