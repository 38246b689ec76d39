/*
 * Makes new pictures by working on premultiplied 32-bit pixels with the opacity in the top byte.
 * Colour changes unpack a pixel, alter it and pack it again. Filters that spread paint first pad
 * the image with clear pixels, and the outline and shadow are then laid under the picture on a
 * fresh Canvas. Padding moves the origin along with the image, so the paint keeps its place in
 * design units.
 */
#include "paint/Filters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "paint/Canvas.h"

namespace art {
namespace {

// Opacity is averaged just like the colours, which works because the pixels are premultiplied:
// clear pixels add no colour of their own.
constexpr std::array channelShifts{0, 8, 16, 24};

// The cast comes before the product, so a large image cannot overflow an int.
std::size_t indexOf(const Picture& picture, int x, int y) { return static_cast<std::size_t>(y) * picture.width + x; }

float opacityOf(std::uint32_t pixel) { return static_cast<float>(pixel >> 24) / 255; }

// Averages each pixel with `reach` neighbours to its left and right, and swaps rows for columns, so that a second
// call blurs the other way and swaps them back.
Picture smearedAndTransposed(const Picture& source, int reach) {
    // The copy has the right number of pixels already, so just the sides are swapped. Origin and
    // density are left alone, which means the result is a proper picture only after an even number
    // of passes.
    Picture result = source;
    std::swap(result.width, result.height);
    const int window = 2 * reach + 1;
    for (int y = 0; y < source.height; ++y) {
        std::array<int, channelShifts.size()> sums{};
        const auto count = [&](int x, int sign) {
            // Pixels beyond the edge count as clear while the divisor stays the full window, so
            // paint fades towards the border.
            if (x < 0 || x >= source.width) return;
            const std::uint32_t pixel = source.pixels[indexOf(source, x, y)];
            for (std::size_t c = 0; c < sums.size(); ++c) {
                sums[c] += sign * static_cast<int>(pixel >> channelShifts[c] & 0xFF);
            }
        };
        // Loads the window for x = 0 except its right end, which the main loop adds. From there
        // each step adds one pixel and drops one, so the cost does not grow with `reach`.
        for (int x = 0; x < reach; ++x) count(x, 1);
        for (int x = 0; x < source.width; ++x) {
            count(x + reach, 1);
            std::uint32_t pixel = 0;
            for (std::size_t c = 0; c < sums.size(); ++c) {
                // Adding `reach` rounds to the nearest value: with a reach of 2 the window is 5,
                // and a sum of 13 gives 15 / 5 = 3.
                pixel |= static_cast<std::uint32_t>((sums[c] + reach) / window) << channelShifts[c];
            }
            result.pixels[indexOf(result, y, x)] = pixel;
            count(x - reach, -1);
        }
    }
    return result;
}

// How much of this pixel is covered once the paint has spread by `reach` image pixels.
double spreadCover(const Picture& picture, int x, int y, double reach) {
    // A neighbour counts fully up to `reach` and fades over one more pixel, which smooths the
    // edge. With a reach of 2, a distance of 2 gives 1, 2.5 gives 0.5 and 3 gives 0.
    const int span = static_cast<int>(std::ceil(reach));
    double cover = opacityOf(picture.pixels[indexOf(picture, x, y)]);
    for (int row = std::max(y - span, 0); row <= std::min(y + span, picture.height - 1) && cover < 1; ++row) {
        for (int column = std::max(x - span, 0); column <= std::min(x + span, picture.width - 1); ++column) {
            const double opacity = opacityOf(picture.pixels[indexOf(picture, column, row)]);
            // The distance factor is at most 1, so a neighbour no more opaque than the present
            // cover cannot raise it.
            if (opacity <= cover) continue;
            cover = std::max(cover, opacity * std::min(reach + 1 - std::hypot(column - x, row - y), 1.0));
        }
    }
    return cover;
}

// The image's edges in design units from its origin. A Canvas made from this box at the same
// density gets the same size and origin.
Box frameOf(const Picture& picture) {
    return Box{0, 0, picture.width / picture.density, picture.height / picture.density}.moved(-picture.origin /
                                                                                              picture.density);
}

// The canvas is the padded frame of `picture`, so background that reaches beyond `margin` is cut
// off.
Picture overlaid(const Picture& picture, const Picture& background, double margin) {
    Canvas canvas(frameOf(padded(picture, margin)), picture.density);
    canvas.draw(background);
    canvas.draw(picture);
    return canvas.picture();
}

}  // namespace

// Colours are clamped before they are multiplied by the opacity, so none can exceed it, as
// premultiplied pixels require. Red at half opacity becomes 0x80800000.
std::uint32_t toPixel(Colour colour) {
    const float opacity = std::clamp(colour.a, 0.F, 1.F);
    const auto byte = [=](float value) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.F, 1.F) * opacity * 255));
    };
    return byte(1) << 24 | byte(colour.r) << 16 | byte(colour.g) << 8 | byte(colour.b);
}

Colour fromPixel(std::uint32_t pixel) {
    const float opacity = opacityOf(pixel);
    // A clear pixel has no colour to recover, and dividing by its opacity would be a division by
    // zero.
    if (opacity == 0) return {0, 0, 0, 0};
    const Colour premultiplied(static_cast<int>(pixel & 0xFFFFFF));
    return {premultiplied.r / opacity, premultiplied.g / opacity, premultiplied.b / opacity, opacity};
}

Box paintedBounds(const Picture& picture, double threshold) {
    // Starts inside out so that the first counted pixel sets all four sides. `right` and `bottom`
    // lie one past the last pixel, so a `right` of 0 means that nothing counted, and the box is
    // empty.
    int left = picture.width, top = picture.height, right = 0, bottom = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (opacityOf(picture.pixels[indexOf(picture, x, y)]) <= threshold) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    if (right == 0) return {};
    const double density = picture.density;
    return Box{left / density, top / density, right / density, bottom / density}.moved(-picture.origin / density);
}

// The pixels are untouched: dividing the density by the scale enlarges the image. Paint of 20 by
// 10 in a box of 40 by 40 is scaled by min(2, 4) = 2. The picture must have paint above the
// threshold, because its painted width and height are divisors.
Picture fitted(Picture picture, Box box) {
    const Box paint = paintedBounds(picture);
    const double scale = std::min(box.width() / paint.width(), box.height() / paint.height());
    picture.density /= scale;
    return picture.shifted(box.centre() - paint.centre() * scale);
}

Picture padded(const Picture& picture, double margin) {
    const int border = static_cast<int>(std::ceil(margin * picture.density));
    Picture result{.width = picture.width + 2 * border,
                   .height = picture.height + 2 * border,
                   .origin = picture.origin + Vec2{1, 1} * border,
                   .density = picture.density};
    result.pixels.resize(indexOf(result, 0, result.height));
    for (int y = 0; y < picture.height; ++y) {
        std::copy_n(picture.pixels.data() + indexOf(picture, 0, y), picture.width,
                    result.pixels.data() + indexOf(result, border, y + border));
    }
    return result;
}

// Fully clear pixels are skipped, so `change` cannot put paint where there was none.
Picture recoloured(Picture picture, const std::function<Colour(Colour)>& change) {
    for (std::uint32_t& pixel : picture.pixels) {
        if (pixel != 0) pixel = toPixel(change(fromPixel(pixel)));
    }
    return picture;
}

Picture tinted(const Picture& picture, Colour tint) {
    return recoloured(picture,
                      [=](Colour c) { return Colour(c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a); });
}

// The target takes the pixel's own opacity, so only the colour is moved.
Picture washed(const Picture& picture, Colour colour, double amount) {
    return recoloured(picture, [=](Colour c) { return mix(c, colour.alpha(c.a), amount); });
}

Picture greyed(const Picture& picture, double amount) {
    return recoloured(picture, [=](Colour c) {
        // The weights add up to 1, so white stays white.
        const float brightness = 0.3F * c.r + 0.59F * c.g + 0.11F * c.b;
        return mix(c, {brightness, brightness, brightness, c.a}, amount);
    });
}

Picture silhouette(const Picture& picture, Colour colour) {
    return recoloured(picture, [=](Colour c) { return colour.alpha(colour.a * c.a); });
}

Picture blurred(const Picture& picture, double radius) {
    // Three box blurs each way are as good as a bell curve.
    constexpr int rounds = 3;
    // Each pass spreads paint by `reach` pixels and there are three each way, hence the padding. A
    // radius of 4 at a density of 2 gives a reach of 4 and a border of 12 pixels. The six passes
    // are an even number, so rows and columns end up the right way round.
    const int reach = std::max(1, static_cast<int>(std::lround(radius * picture.density / 2)));
    Picture result = padded(picture, rounds * reach / picture.density);
    for (int pass = 0; pass < 2 * rounds; ++pass) result = smearedAndTransposed(result, reach);
    return result;
}

Picture outlined(const Picture& picture, double width, Colour line) {
    // The extra unit leaves room for the soft outer edge.
    const Picture source = padded(picture, width + 1);
    Picture spread = source;
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            // Cover is read from `source` and written to `spread`, so the outline does not grow
            // from its own pixels.
            const double cover = spreadCover(source, x, y, width * source.density);
            spread.pixels[indexOf(source, x, y)] = toPixel(line.alpha(line.a * cover));
        }
    }
    return overlaid(source, spread, 0);
}

// The blur spreads about 1.5 times its radius, so twice the radius plus the length of the offset
// leaves room for the shadow: a blur of 4 moved by 3 gets 11.
Picture shadowed(const Picture& picture, double blur, Vec2 offset, Colour shadow) {
    return overlaid(picture, blurred(silhouette(picture, shadow), blur).shifted(offset), 2 * blur + length(offset));
}

}  // namespace art
