/*
 * Turns a model into a picture by tracing rays through it in the camera's frame. render() first
 * settles how much to show and how finely, then builds the sun's shadow map, exposes every hit on
 * the film and lets the film add contact shading and ink. The ground shadow goes in last, into
 * rays that met nothing, so it needs the exposure to be complete.
 */
#include "model/Render.h"

#include "model/Film.h"
#include "model/Lighting.h"

namespace art {
namespace {

constexpr Colour groundShadowColour = 0x1E1428;

// Lines thicken as a figure grows, but more slowly than it does.
double inkWidth(const View& view) { return view.ink > 0 ? view.ink : 0.95 * std::pow(std::max(view.scale, 0.5), 0.5); }

Extent withGroundShadow(const Extent& extent, Vec3 up) {
    // This is the step along the sun's direction that climbs one unit, so subtracting it once per
    // unit of height brings a point down to the ground plane. Dropping the three axes this way
    // gives a transform that flattens the whole box into its shadow.
    const Vec3 fall = Lighting::towardsSun() / dot(Lighting::towardsSun(), up);
    const auto dropped = [&](Vec3 axis) { return axis - fall * dot(axis, up); };
    Extent result = extent.transformed({dropped({1, 0, 0}), dropped({0, 1, 0}), dropped({0, 0, 1})});
    result.include(extent.low);
    result.include(extent.high);
    return result;
}

Extent framing(const Tracer& tracer, const View& view) {
    Extent extent = tracer.extent();
    if (view.groundShadow > 0) extent = withGroundShadow(extent, unit(view.camera().yAxis));
    // Leaves room for the outline outside the silhouette. The window is applied afterwards, so its
    // edges are not widened.
    extent = extent.grown(2 * inkWidth(view) + 1);
    if (view.window) {
        // The window measures y downwards and the extent upwards, so bottom and top change sign:
        // 10 to 30 in the window is -30 to -10 here.
        extent.low = highest(extent.low, {view.window->topLeft.x, -view.window->bottomRight.y, 0});
        extent.high = lowest(extent.high, {view.window->bottomRight.x, -view.window->topLeft.y, 0});
    }
    return extent;
}

// Small pictures are all detail, so they get more rays.
int raysAcrossPixel(const Extent& extent, double density) {
    const Vec3 size = (extent.high - extent.low) * density;
    // A picture of 100 by 200 pixels gets 9 rays a pixel, and one of 200 by 200 gets 4.
    return size.x * size.y < 180 * 180 ? 3 : 2;
}

// The grid keeps to whole pixels from the origin, so that what stands still in an animation does not shimmer.
RayGrid gridOver(const Extent& extent, double density, int across) {
    const double left = std::floor(extent.low.x * density), top = std::ceil(extent.high.y * density);
    // At least one pixel is kept, since a window that misses the model leaves a negative size.
    const int width = std::max(1, static_cast<int>(std::ceil(extent.high.x * density) - left));
    const int height = std::max(1, static_cast<int>(top - std::floor(extent.low.y * density)));
    return {left / density, top / density, 1 / (density * across), width * across, height * across};
}

void exposeModel(Film& film, const RayGrid& grid, const Model& model, const Transform& camera, const Tracer& tracer,
                 const Lighting& lighting) {
    std::vector<Transform> joints, inwards;
    // Both lists follow the order of parts(), because hit.painter indexes all three.
    for (const Model::Part& part : model.parts()) {
        joints.push_back(camera * part.joint);
        inwards.push_back(joints.back().inverse());
    }
    tracer.trace(grid, [&](int column, int row, const Tracer::Hit& hit) {
        const Material& material = model.parts()[hit.painter].material;
        const Transform& joint = joints[hit.painter];
        // Dotting with the joint's axes multiplies by the transposed matrix, which carries normals
        // back correctly even through stretched or mirrored joints. It does not keep their length,
        // hence unit() below.
        const Vec3 normal{dot(hit.normal, joint.xAxis), dot(hit.normal, joint.yAxis), dot(hit.normal, joint.zAxis)};
        const Colour colour = material.colourAt({inwards[hit.painter].point(hit.position), unit(normal)});
        film.expose(column, row, hit, lighting.shade(colour, material, hit.position, hit.normal), material);
    });
}

void throwGroundShadow(Film& film, const Lighting& lighting, const View& view) {
    const Vec3 up = unit(view.camera().yAxis);
    film.fillBackground([&](double x, double y) {
        // Solves for the depth at which this ray meets the ground plane. With up at {0, 0.8, 0.6},
        // y = -6 gives z = 8. The floor on up.z avoids dividing by zero in a level view.
        const Vec3 ground{x, y, -(up.x * x + up.y * y) / std::max(up.z, 1e-3)};
        return groundShadowColour.alpha(view.groundShadow * (1 - lighting.sunAt(ground, up)));
    });
}

}  // namespace

Picture render(const Model& model, const View& view) {
    // Without parts there are no bounds to frame, so this must come before the tracing.
    if (model.parts().empty()) return {1, 1, {0}, {}, view.density};
    const Transform camera = view.camera();
    const Tracer tracer(model, camera, view.grounded);
    const Extent extent = framing(tracer, view);
    const int across = raysAcrossPixel(extent, view.density);
    const RayGrid grid = gridOver(extent, view.density, across);
    const Lighting lighting(model, view, grid.spacing * 2.5);

    Film film(grid, across);
    exposeModel(film, grid, model, camera, tracer, lighting);
    // The reach is three units of the model, turned into design pixels so that it keeps pace with
    // the figure.
    film.shadeContacts(3 * view.scale);
    film.drawInk(inkWidth(view));
    if (view.groundShadow > 0) throwGroundShadow(film, lighting, view);
    Picture picture = film.develop();
    picture.density = view.density;
    return picture;
}

}  // namespace art
