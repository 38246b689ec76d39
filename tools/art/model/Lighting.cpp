#include "model/Lighting.h"

namespace art {
namespace {

constexpr Colour sunlight = 0xFFFBD6;
constexpr Colour skylight = 0xFFE9D2;
constexpr Colour glint = 0xFFFFFF;

// Every tone gives way to the next over a short stretch, which is what makes it cel shading.
double above(double limit, double value) { return smoothStep(limit - 0.025, limit + 0.025, value); }

Colour inFullSun(Colour colour) {
    const auto lift = [](float channel) { return std::min(channel * 1.1F, 1.0F); };
    // Dark colours take less of the sun's own colour, which would turn them grey.
    const double brightness = std::max({colour.r, colour.g, colour.b});
    return mix({lift(colour.r), lift(colour.g), lift(colour.b)}, sunlight, 0.04 + 0.15 * brightness);
}

}  // namespace

Vec3 Lighting::towardsSun() {
    static const Vec3 direction = unit({-0.46, 0.68, 0.57});
    return direction;
}

Colour Lighting::inShadow(Colour colour) {
    // Weak channels fall further than strong ones, which keeps the hue rich. Cool colours lean to violet, and warm or
    // pale ones to orange.
    const float strongest = std::max({colour.r, colour.g, colour.b, 0.01F});
    const auto deepen = [strongest](float channel) { return channel * (0.8F + 0.2F * channel / strongest); };
    const Colour tint = mix(Colour{0.72F, 0.75F, 0.9F}, Colour{0.86F, 0.72F, 0.7F},
                            smoothStep(-0.05, 0.14, colour.r - colour.b) * smoothStep(-0.15, 0, colour.r - colour.g));
    return {deepen(colour.r) * tint.r, deepen(colour.g) * tint.g, deepen(colour.b) * tint.b + 0.025F};
}

Lighting::Lighting(const Model& model, const View& view, double spacing) : ownShadow(view.ownShadow) {
    const Vec3 across = unit(cross({0, 1, 0}, towardsSun()));
    sunCamera = Transform{across, cross(towardsSun(), across), towardsSun()}.inverse();
    const Tracer tracer(model, sunCamera * view.camera(), view.grounded);
    const Extent extent = tracer.extent().grown(spacing);
    const Vec3 size = extent.high - extent.low;
    constexpr double mostRaysAcross = 900;
    spacing = std::max(spacing, std::max(size.x, size.y) / mostRaysAcross);
    grid = {extent.low.x, extent.high.y, spacing, static_cast<int>(size.x / spacing) + 1,
            static_cast<int>(size.y / spacing) + 1};
    depths.assign(grid.size(), -1e9F);
    tracer.trace(grid, [this](int column, int row, const Tracer::Hit& hit) {
        depths[grid.index(column, row)] = static_cast<float>(hit.position.z);
    });
}

double Lighting::sunAt(Vec3 position, Vec3 normal) const {
    // Looking from just off the surface keeps it from shading itself.
    const Vec3 seen = sunCamera.point(position + normal * (grid.spacing * 1.5));
    const double u = (seen.x - grid.left) / grid.spacing - 0.5, v = (grid.top - seen.y) / grid.spacing - 0.5;
    const int firstColumn = static_cast<int>(std::floor(u)) - 1, firstRow = static_cast<int>(std::floor(v)) - 1;
    double hidden = 0;
    for (int row = std::max(firstRow, 0); row < std::min(firstRow + 4, grid.height); ++row) {
        for (int column = std::max(firstColumn, 0); column < std::min(firstColumn + 4, grid.width); ++column) {
            if (depths[grid.index(column, row)] < seen.z + grid.spacing * 1.5) continue;
            hidden += (2 - std::abs(column - u)) * (2 - std::abs(row - v)) / 16;
        }
    }
    return 1 - smoothStep(0.3, 0.7, hidden);
}

Colour Lighting::shade(Colour colour, const Material& material, Vec3 position, Vec3 normal) const {
    if (material.glow >= 1) return colour;
    const double facing = dot(normal, towardsSun());
    const double sun = facing > 0.2 ? above(0.27, facing) * std::lerp(1, sunAt(position, normal), ownShadow) : 0;
    // Light thrown back from the ground edges the dark side, so that it stays round.
    const double bounce = above(0.8, dot(normal, {0.62, -0.72, 0.1}));
    const Colour dark = mix(inShadow(colour), mix(colour, skylight, 0.1), 0.1 + 0.12 * facing + 0.3 * bounce);
    const Colour lit =
        mix(mix(inShadow(colour), colour, 0.72 + 0.4 * std::min(facing, 0.7)), inFullSun(colour), above(0.87, facing));
    const double sparkle = smoothStep(0.968, 0.976, dot(normal, unit(towardsSun() + Vec3{0, 0, 0.6})));
    return mix(mix(dark, mix(lit, glint, sparkle * material.gloss), sun), colour, material.glow);
}

}  // namespace art
