/*
 * Collects a figure as a flat list of parts, each with its shape, material and transforms. The
 * helpers for the various solids describe a shape in a simple frame of its own and pass it to
 * shape(), which stamps it with the current frame and solid number. Joints change that frame for
 * as long as they live. Added edits the newest part in place through a reference into the list, so
 * its calls belong before the next part is added.
 */
#include "model/Model.h"

#include <utility>

namespace art {

Model::Added Model::Added::blend(double distance) const {
    // The distance is given in the joint's units, while parts are kept in the model's, so it grows
    // or shrinks with the joint.
    part.blend = distance * part.joint.leastScale();
    return *this;
}

Model::Added Model::Added::cut() const {
    // Cutting and painting share this one field, so the later call of the two wins.
    part.role = Role::cuts;
    return *this;
}

Model::Added Model::Added::paint() const {
    part.role = Role::paints;
    return *this;
}

// The old frame is saved before the body replaces it, and the destructor puts it back. Nested
// joints must therefore end in reverse order, as scopes do.
Model::Joint::Joint(Model& owner, const Transform& transform) : model(owner), outer(owner.frame) {
    model.frame = outer * transform;
}

Model::Added Model::ball(Vec3 centre, double radius, const Material& material) {
    return shape(at(centre), {[radius](const Vec3& p) { return length(p) - radius; }, Extent{{}, {}}.grown(radius)},
                 material);
}

Model::Added Model::ellipsoid(Vec3 centre, Vec3 radii, const Material& material) {
    return shape(at(centre), shapes::ellipsoid(radii), material);
}

Model::Added Model::limb(Vec3 from, Vec3 to, double fromRadius, double toRadius, const Material& material) {
    // The tube runs up the y axis from 0 to the limb's length, and the placement turns that axis
    // towards the far end.
    return shape(at(from).aimed(to - from), shapes::tube({{{}, fromRadius}, {{0, length(to - from), 0}, toRadius}}),
                 material);
}

Model::Added Model::curve(const std::vector<Knot>& knots, const Material& material) {
    constexpr int stepsBetweenKnots = 4;
    // Three knots give 8 steps and so 9 finer knots. At least two knots are needed, or the
    // division by steps below has nothing to divide by.
    const int steps = stepsBetweenKnots * (static_cast<int>(knots.size()) - 1);
    // A frame along the curve makes its box tight.
    const Transform where = at(knots.front().position).aimed(knots.back().position - knots.front().position);
    const Transform inwards = where.inverse();
    std::vector<Knot> fine;
    for (int step = 0; step <= steps; ++step) {
        const Knot knot = alongCurve(knots, static_cast<double>(step) / steps);
        fine.push_back({inwards.point(knot.position), knot.radius});
    }
    return shape(where, shapes::tube(fine), material);
}

Model::Added Model::box(Vec3 centre, Vec3 halfSize, double rounding, const Material& material) {
    return shape(at(centre), shapes::box(halfSize, rounding), material);
}

Model::Added Model::cone(Vec3 from, Vec3 to, double fromRadius, double toRadius, const Material& material,
                         double rounding) {
    return shape(at(from).aimed(to - from), shapes::cone(length(to - from), fromRadius, toRadius, rounding), material);
}

Model::Added Model::torus(Vec3 centre, double ringRadius, double tubeRadius, const Material& material, Vec3 axis) {
    return shape(at(centre).aimed(axis), shapes::torus(ringRadius, tubeRadius), material);
}

Model::Added Model::plate(const Transform& where, const std::vector<Vec2>& outline, double thickness,
                          const Material& material, double bevel) {
    return shape(where, shapes::plate(outline, thickness, bevel), material);
}

Model::Added Model::rock(Vec3 centre, Vec3 radii, std::uint64_t seed, const Material& material) {
    return shape(at(centre), shapes::rock(radii, seed), material);
}

Model::Added Model::shape(const Transform& where, Shape shape, const Material& material) {
    // The joint's frame is kept apart from the placement because patterns are looked up in it:
    // moving a part within its joint moves it through the pattern.
    partList.push_back({std::move(shape), material, frame * where, frame, solid});
    return Added(partList.back());
}

void Model::add(const Model& other, const Transform& where) {
    const Transform inwards = frame * where;
    const double scale = inwards.leastScale();
    for (Part part : other.partList) {
        part.placement = inwards * part.placement;
        part.joint = inwards * part.joint;
        part.blend *= scale;
        // Shifts the copied solids past those in use. With solids 0 and 1 here, the other model's
        // 0 to 2 become 2 to 4, and lastSolid ends at 4. The current solid stays as it was.
        part.solid += lastSolid + 1;
        partList.push_back(std::move(part));
    }
    lastSolid += other.lastSolid + 1;
}

void Model::bothSides(const std::function<void(double side)>& build) {
    for (const double side : {1.0, -1.0}) {
        // The joint ends with each pass, so the mirroring does not carry over. Both sides go into
        // the current solid unless build starts another.
        const Joint mirror(*this, Transform{}.stretched({1, 1, side}));
        build(side);
    }
}

}  // namespace art
