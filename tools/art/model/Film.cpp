/*
 * Holds a grid of ray samples, several to a pixel, and develops it into a picture. Rays that hit
 * something are exposed into samples with colour, normal, depth and part. Later steps read those
 * to darken hollows and to find where lines belong, and write their result back into the sample
 * colours. Order therefore matters: shading contacts after the ink would darken the lines as well.
 * Developing averages the samples into pixels and trims the empty margin, leaving the samples
 * unchanged.
 */
#include "model/Film.h"

#include "model/Lighting.h"

namespace art {
namespace {

// Weights of the lines within a figure, as shares of its outline.
constexpr double seamWeight = 0.27, overlapWeight = 0.72;

// Replaces each of `count` values, `stride` apart, with the mean of those within `radius` of it.
void blurLine(float* values, int count, std::ptrdiff_t stride, int radius, std::vector<double>& sums) {
    // Entry n is the sum of the first n values, so any window is one subtraction, whatever its
    // radius. The sums are complete before the first value is overwritten.
    sums.assign(1, 0);
    for (int n = 0; n < count; ++n) sums.push_back(sums.back() + values[n * stride]);
    for (int n = 0; n < count; ++n) {
        const double sum = sums[std::min(n + radius + 1, count)] - sums[std::max(n - radius, 0)];
        // Divides by the full window even at the edge, as if zeros lay beyond: 3, 3, 3 with radius
        // 1 starts with 2. Depths and cover lose the same share, so their quotient stays right.
        values[n * stride] = static_cast<float>(sum / (2 * radius + 1));
    }
}

void blur(std::vector<float>& values, const RayGrid& grid, int radius) {
    std::vector<double> sums;
    // Two passes reach twice the radius, which is why shadeContacts halves its own.
    for (int pass = 0; pass < 2; ++pass) {
        for (int row = 0; row < grid.height; ++row) blurLine(&values[grid.index(0, row)], grid.width, 1, radius, sums);
        for (int column = 0; column < grid.width; ++column) {
            blurLine(&values[column], grid.height, grid.width, radius, sums);
        }
    }
}

Colour over(Colour top, Colour under) {
    const float opacity = top.a + under.a * (1 - top.a);
    // The top colour's share of the joint opacity: 0.5 over 0.5 gives 0.75, of which the top holds
    // two thirds. The test avoids dividing by zero where both are clear.
    return opacity > 0 ? mix(under, top, top.a / opacity).alpha(opacity) : under;
}

Picture trimmed(const Picture& picture) {
    int left = picture.width, top = picture.height, right = 0, bottom = 0;
    const auto rowOf = [&](int y) { return picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.width; };
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (rowOf(y)[x] == 0) continue;
            left = std::min(left, x), right = std::max(right, x + 1), top = std::min(top, y), bottom = y + 1;
        }
    }
    // Nothing was painted, so one clear pixel stands for the picture.
    if (right == 0) return {1, 1, {0}};
    // The origin moves by the margin cut away and so still marks the same place. Right and bottom
    // are exclusive.
    Picture result{right - left, bottom - top, {}, picture.origin - Vec2{1.0 * left, 1.0 * top}, picture.density};
    for (int y = top; y < bottom; ++y) result.pixels.insert(result.pixels.end(), rowOf(y) + left, rowOf(y) + right);
    return result;
}

}  // namespace

Film::Film(const RayGrid& rays, int raysAcrossPixel) : grid(rays), across(raysAcrossPixel), samples(rays.size()) {}

void Film::expose(int column, int row, const Tracer::Hit& hit, Colour colour, const Material& material) {
    const auto single = [](double value) { return static_cast<float>(value); };
    // A greater z is nearer to the viewer, which the comparisons of depth below rely on.
    samples[grid.index(column, row)] = {
        colour.alpha(1),        {single(hit.normal.x), single(hit.normal.y), single(hit.normal.z)},
        single(hit.position.z), single(material.ink),
        single(material.glow),  hit.part};
}

void Film::shadeContacts(double reach) {
    std::vector<float> depths, cover;
    for (const Sample& sample : samples) {
        // Empty samples add 0 to both sums, so that depth divided by cover is the mean of the
        // filled ones alone.
        depths.push_back(sample.empty() ? 0 : sample.depth);
        cover.push_back(sample.empty() ? 0 : 1);
    }
    const int radius = std::max(1, static_cast<int>(reach / grid.spacing / 2));
    blur(depths, grid, radius);
    blur(cover, grid, radius);
    for (std::size_t n = 0; n < samples.size(); ++n) {
        Sample& sample = samples[n];
        // A filled sample counts towards its own cover, so the division below cannot meet zero.
        if (sample.empty()) continue;
        // Near the outline only nearer places are left to average, which would darken every rim.
        const double sunken = (depths[n] / cover[n] - sample.depth) / reach * smoothStep(0.6, 1, cover[n]);
        // Hollows below 3% of the reach stay as they are, the darkening tops out at 0.6, and full
        // glow cancels it.
        const double amount = 0.6 * smoothStep(0.03, 0.8, sunken) * (1 - sample.glow);
        sample.colour = mix(sample.colour, Lighting::inShadow(sample.colour), amount);
    }
}

// `step` leads from the far sample to the near one.
double Film::lineWeight(const Sample& near, const Sample& far, Vec2 step, double width) const {
    if (far.empty()) return near.inkWeight;
    // Rows run downwards while y points up, hence the minus.
    const Vec3 rise{step.x * grid.spacing, -step.y * grid.spacing, near.depth - far.depth};
    // How far the near sample rises above the plane of the far one. Along a flat slope this is 0
    // however much the depth changes, so steep faces get no false lines.
    const double clearance = dot(rise, far.facing());
    // A seam tapers away as its two sides come to face the same way.
    const double crease = near.part == far.part ? 0 : smoothStep(0.93, 0.72, dot(near.facing(), far.facing()));
    const double seam = crease * seamWeight * std::min(near.inkWeight, far.inkWeight);
    // So small a step counts as touching. With a width of 2 and a spacing of 0.1 the limit is 0.8.
    if (clearance < std::max(0.4 * width, 1.5 * grid.spacing)) return seam;
    // The line grows from the seam's 0.27 to 0.72 as the gap widens to 3.5 widths.
    return std::lerp(seamWeight, overlapWeight, smoothStep(0, 3.5 * width, clearance)) * near.inkWeight;
}

// A seam is inked on both sides; any other line lies only on what is behind its part.
void Film::stampInk(std::vector<Colour>& ink, Vec2 centre, double radius, const Sample& source, bool seam) const {
    const Colour colour = mix(inkColour, Lighting::inShadow(source.colour), seam ? 0.3 : 0.1);
    // Samples at this depth or nearer stay free of ink. A seam allows some that are nearer, so
    // that it reaches both of its sides.
    const double nearest = source.depth + (seam ? 3 * radius * grid.spacing : 0);
    // Near its outline a part falls away steeply, and inking that slope would fray the line's inner edge.
    const double nearestOfOwn = seam ? nearest : source.depth - 6 * radius * grid.spacing;
    const auto span = [radius](double middle, int count) {
        // The extra 2 makes an exclusive end that still takes in the soft rim: a middle of 10.5
        // with radius 2 covers 8 to 13.
        return std::pair{std::max(static_cast<int>(middle - radius), 0),
                         std::min(static_cast<int>(middle + radius + 2), count)};
    };
    const auto [left, right] = span(centre.x, grid.width);
    const auto [top, bottom] = span(centre.y, grid.height);
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            const std::size_t n = grid.index(column, row);
            if (ink[n].a >= 1 || samples[n].depth >= (samples[n].part == source.part ? nearestOfOwn : nearest))
                continue;
            const double dx = column - centre.x, dy = row - centre.y;
            // Fades over one sample at the rim. A radius of 0.2 covers at most 0.4, so thin lines
            // turn paler instead of breaking up.
            const double cover = std::min(radius + 0.5 - std::sqrt(dx * dx + dy * dy), std::min(2 * radius, 1.0));
            // The stronger stamp wins instead of adding up, since neighbouring stamps along a line
            // overlap.
            if (cover > ink[n].a) ink[n] = colour.alpha(cover);
        }
    }
}

void Film::drawInk(double width) {
    // Ink gathers apart from the samples, because later stamps still take their colour from them
    // uninked.
    std::vector<Colour> ink(samples.size(), Colour(0, 0, 0, 0));
    const auto inkBetween = [&](int column, int row, int right, int down) {
        const Sample &here = samples[grid.index(column, row)], &next = samples[grid.index(column + right, row + down)];
        if (here.empty() && next.empty()) return;
        const bool nextIsNearer = next.depth > here.depth;
        const Vec2 step{1.0 * right, 1.0 * down};
        const Sample &near = nextIsNearer ? next : here, &far = nextIsNearer ? here : next;
        const double weight = lineWeight(near, far, nextIsNearer ? step : -step, width);
        if (weight <= 0) return;
        // The stamp sits halfway between the two samples. A weight no greater than a seam's marks
        // it as one, except against empty ground.
        stampInk(ink, Vec2{1.0 * column, 1.0 * row} + step / 2, weight * width / grid.spacing, near,
                 !far.empty() && weight <= seamWeight * near.inkWeight);
    };
    // Each sample is compared with its right and lower neighbours, so the loops stop one short of
    // the end.
    for (int row = 0; row + 1 < grid.height; ++row) {
        for (int column = 0; column + 1 < grid.width; ++column) {
            inkBetween(column, row, 1, 0);
            inkBetween(column, row, 0, 1);
        }
    }
    for (std::size_t n = 0; n < samples.size(); ++n) samples[n].colour = over(ink[n], samples[n].colour);
}

void Film::fillBackground(const std::function<Colour(double x, double y)>& colourAt) {
    for (int row = 0; row < grid.height; ++row) {
        for (int column = 0; column < grid.width; ++column) {
            Colour& colour = samples[grid.index(column, row)].colour;
            if (colour.a < 1) colour = over(colour, colourAt(grid.x(column), grid.y(row)));
        }
    }
}

std::uint32_t Film::pixelAt(int x, int y) const {
    std::array<float, 4> sums{};
    for (int row = y * across; row < (y + 1) * across; ++row) {
        for (int column = x * across; column < (x + 1) * across; ++column) {
            const Colour& c = samples[grid.index(column, row)].colour;
            // Colours are weighted by alpha, so that clear samples do not tint the rim of a
            // figure.
            sums = {sums[0] + c.a, sums[1] + c.r * c.a, sums[2] + c.g * c.a, sums[3] + c.b * c.a};
        }
    }
    std::uint32_t pixel = 0;
    for (const float sum : sums) {
        // Packs alpha, red, green and blue from the top byte down. Clamping to the alpha sum keeps
        // a channel from exceeding its pixel's alpha. With one of four samples opaque, alpha is
        // 64.
        pixel = pixel << 8 | std::lround(std::clamp(sum, 0.0F, sums[0]) * 255.0 / (across * across));
    }
    return pixel;
}

Picture Film::develop() const {
    // Pixels per unit: a spacing of 0.25 with 2 samples across gives 2. The origin below is
    // rounded to whole pixels.
    const double density = 1 / (grid.spacing * across);
    Picture picture{grid.width / across,
                    grid.height / across,
                    {},
                    {std::round(-grid.left * density), std::round(grid.top * density)},
                    density};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) picture.pixels.push_back(pixelAt(x, y));
    }
    return trimmed(picture);
}

}  // namespace art
