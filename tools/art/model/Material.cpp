/*
 * Builds the function that colours a part out of layers. Each pattern method works out how much of
 * its colour a point takes and hands that to patterned(), which wraps the colouring so far in a
 * new one, so a lookup starts at the last pattern and works down to the plain colour. Randomness
 * is drawn from whole-numbered cells of space, so a point gets the same answer at every lookup.
 */
#include "model/Material.h"

#include <utility>

#include "base/Random.h"

namespace art {
namespace {

Vec3 cellOf(Vec3 p) { return {std::floor(p.x), std::floor(p.y), std::floor(p.z)}; }

// The seed depends on the cell alone, so all points of a cell draw the same numbers in the same
// order. Going through a signed integer lets negative cells wrap to defined unsigned values.
Random chanceOf(Vec3 cell) {
    const auto bits = [](double whole) { return static_cast<std::uint64_t>(static_cast<std::int64_t>(whole)); };
    return Random(bits(cell.x) * 73856093 + bits(cell.y) * 19349663 + bits(cell.z) * 83492791);
}

// 0 in the middle of a band and 1 half-way to the next.
double offBand(double bands) { return 2 * std::abs(bands - std::round(bands)); }

// Patterns have crisp edges, like the shading.
double below(double limit, double value) { return 1 - smoothStep(limit - 0.012, limit + 0.012, value); }

}  // namespace

// Blends random values at the eight corners of the cell. Neighbouring cells share corners, so the
// noise runs on without a seam.
double solidNoise(Vec3 position) {
    const Vec3 cell = cellOf(position), inside = position - cell;
    const auto row = [&](double y, double z) {
        return std::lerp(chanceOf(cell + Vec3{0, y, z}).unit(), chanceOf(cell + Vec3{1, y, z}).unit(),
                         smoothStep(0, 1, inside.x));
    };
    const auto layer = [&](double z) { return std::lerp(row(0, z), row(1, z), smoothStep(0, 1, inside.y)); };
    return std::lerp(layer(0), layer(1), smoothStep(0, 1, inside.z));
}

Material::Material(Colour colour) : colouring([colour](const SurfacePoint&) { return colour; }) {}

Material Material::patterned(Colour colour, Pattern pattern) const {
    Material result = *this;
    result.colouring = [under = colouring, colour, pattern = std::move(pattern)](const SurfacePoint& point) {
        // The colour's alpha is spent here: a pattern of 0.6 at an alpha of 0.5 mixes in 0.3. Full
        // cover skips the layers beneath.
        const double amount = std::clamp(pattern(point), 0.0, 1.0) * colour.a;
        return amount >= 1 ? colour : mix(under(point), colour.alpha(1), amount);
    };
    return result;
}

Material Material::belly(Colour colour, double level, Vec3 direction) const {
    return patterned(colour, [level, down = unit(direction)](const SurfacePoint& point) {
        return 1 - below(level, dot(point.normal, down));
    });
}

Material Material::striped(Colour colour, Vec3 period, double share) const {
    // The dot product with this rate counts periods. With {8, 0, 0} and a share of 0.35, a band
    // reaches 1.4 to either side of x = 0, which is 2.8 out of 8.
    return patterned(colour, [share, rate = period / dot(period, period)](const SurfacePoint& point) {
        return below(share, offBand(dot(point.position, rate)));
    });
}

Material Material::saddled(Colour colour, double spacing) const {
    return patterned(colour, [spacing](const SurfacePoint& point) {
        // The limit is 0.54 where the surface faces straight up and reaches 0 near a normal.y of
        // 0.13, so stripes narrow and end on the flanks.
        return below(0.62 * point.normal.y - 0.08, offBand(point.position.x / spacing));
    });
}

Material Material::spotted(Colour colour, double spacing, double size) const {
    return patterned(colour, [spacing, size](const SurfacePoint& point) {
        const Vec3 position = point.position / spacing, cell = cellOf(position);
        Random random = chanceOf(cell);
        const double radius = size * random.between(0.75, 1);
        // Staying a radius away from the cell's walls keeps the whole spot in its cell, so
        // neighbouring cells need no look. That holds for radii up to 0.5.
        const auto within = [&] { return random.between(radius, 1 - radius); };
        return below(radius, length(position - cell - Vec3{within(), within(), within()}));
    });
}

Material Material::mottled(Colour colour, Vec3 size, double share) const {
    return patterned(colour, [share, rate = Vec3{1 / size.x, 1 / size.y, 1 / size.z}](const SurfacePoint& point) {
        return below(0.2 + 0.6 * share, solidNoise(times(point.position, rate)));
    });
}

Material Material::faded(Colour colour, Vec3 from, Vec3 to) const {
    return patterned(colour, [from, way = to - from](const SurfacePoint& point) {
        return smoothStep(0, dot(way, way), dot(point.position - from, way));
    });
}

Material Material::glossy(double strength) const {
    Material result = *this;
    result.gloss = strength;
    return result;
}

Material Material::glowing(double strength) const {
    Material result = *this;
    result.glow = strength;
    return result;
}

Material Material::inked(double weight) const {
    Material result = *this;
    result.ink = weight;
    return result;
}

}  // namespace art
