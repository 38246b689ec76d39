#pragma once

#include <span>
#include <vector>

#include "model/Material.h"
#include "model/Shape.h"

namespace art {

// A figure built from simple solids, in design pixels, standing on y = 0:
//
//     Model model;
//     model.ellipsoid({0, 14, 0}, {12, 9, 8}, hide);
//     {
//         const auto neck = model.joint(at({10, 18, 0}).pitched(nod));
//         model.ball({4, 4, 0}, 7, hide).blend(3);
//         model.box({10, 2, 0}, {5, 1, 8}, 1, gums).cut();
//     }
//     Picture picture = render(model, {.yaw = facingLeft});
class Model {
public:
    enum class Role : std::uint8_t { adds, cuts, paints };

    struct Part {
        Shape shape;
        Material material;
        // From the shape's own frame, and from its joint's, to the model's.
        Transform placement, joint;
        int solid = 0;
        Role role = Role::adds;
        double blend = 0;
    };

    // Says how the part just added meets the earlier parts of its solid. Left alone it meets them in an inked seam.
    class Added {
    public:
        explicit Added(Part& added) : part(added) {}
        // Melts into them, with no seam, over about this distance. On a cut, rounds the cut's edge.
        Added blend(double distance) const;
        // Is carved out of them, and gives its material to the hollow.
        Added cut() const;
        // Has no body, and gives its material to whatever of their surface lies inside it.
        Added paint() const;

    private:
        Part& part;
    };

    // While it lives, everything added is in the joint's frame.
    class [[nodiscard]] Joint {
    public:
        Joint(Model& owner, const Transform& transform);
        Joint(const Joint&) = delete;
        Joint& operator=(const Joint&) = delete;
        ~Joint() { model.frame = outer; }

    private:
        Model& model;
        Transform outer;
    };

    Added ball(Vec3 centre, double radius, const Material& material);
    Added ellipsoid(Vec3 centre, Vec3 radii, const Material& material);
    // A tapered capsule.
    Added limb(Vec3 from, Vec3 to, double fromRadius, double toRadius, const Material& material);
    // A smooth tube through the knots: tails, horns, ropes, trunks.
    Added curve(const std::vector<Knot>& knots, const Material& material);
    Added box(Vec3 centre, Vec3 halfSize, double rounding, const Material& material);
    // A cylinder or a cone, with flat ends.
    Added cone(Vec3 from, Vec3 to, double fromRadius, double toRadius, const Material& material, double rounding = 0.4);
    Added torus(Vec3 centre, double ringRadius, double tubeRadius, const Material& material, Vec3 axis = {0, 1, 0});
    // A polygon in the x-y plane of `where` (y up), with a round rim. A bevel thins it over that distance from the rim.
    Added plate(const Transform& where, const std::vector<Vec2>& outline, double thickness, const Material& material,
                double bevel = 0);
    // A faceted boulder; each seed gives another.
    Added rock(Vec3 centre, Vec3 radii, std::uint64_t seed, const Material& material);
    Added shape(const Transform& where, Shape shape, const Material& material);

    // Puts a copy of another model in, as solids of its own.
    void add(const Model& other, const Transform& where = {});
    // Starts a new solid: what is added from now on does not blend with, cut or paint what is there already.
    void newSolid() { solid = ++lastSolid; }

    Joint joint(const Transform& transform) { return {*this, transform}; }
    // Calls `build(side)` with 1 as it is and with -1 mirrored in z, so only the right side need be described.
    void bothSides(const std::function<void(double side)>& build);
    // Where a point of the current joint lies in the model.
    Vec3 locate(Vec3 point) const { return frame.point(point); }

    std::span<const Part> parts() const { return partList; }

private:
    std::vector<Part> partList;
    Transform frame;
    int solid = 0, lastSolid = 0;
};

}  // namespace art
