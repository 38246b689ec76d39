/*
 * Examines, cuts, rescales and saves pictures whose pixels are 32-bit words with premultiplied
 * colour and alpha in the top byte, the layout that Cairo draws on. Cairo works directly on the
 * picture's own memory, so a picture's pixels must not be reallocated while a context or source
 * uses them. Only writePng leaves this form, since PNG stores straight alpha.
 */
#include "atlas/Pixels.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace art {
namespace {

constexpr std::uint32_t alphaOf(std::uint32_t pixel) { return pixel >> 24; }

std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = alphaOf(pixel);
    if (alpha == 0) return 0;
    if (alpha == 255) return pixel;
    const auto channel = [&](int shift) {
        // Adding half of alpha rounds to the nearest value: a channel of 64 under alpha 128 gives
        // (16320 + 64) / 128 = 128. The limit stops a channel greater than its alpha from spilling
        // into the next one.
        return std::min(255U, ((pixel >> shift & 0xFF) * 255 + alpha / 2) / alpha) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

cairo_surface_t* surfaceOf(const Picture& picture) {
    // Cairo has one kind of surface for reading and for writing.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(picture.pixels.data()));
    return cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, picture.width, picture.height,
                                               picture.width * 4);
}

}  // namespace

Picture blankPicture(int width, int height, double density) {
    // Widened before multiplying, so that the product cannot overflow an int. The zeroed words are
    // transparent pixels.
    const auto count = static_cast<std::size_t>(width) * height;
    return {width, height, std::vector<std::uint32_t>(count), {width / 2.0, height / 2.0}, density};
}

bool isOpaque(const Picture& picture) {
    return std::ranges::all_of(picture.pixels, [](std::uint32_t pixel) { return alphaOf(pixel) == 255; });
}

PixelRect paintedArea(const Picture& picture) {
    // The box starts inside out, so left stays at or beyond right if nothing is painted. Right and
    // bottom are exclusive: a lone pixel at (3, 5) gives {3, 5, 1, 1}.
    int left = picture.width, top = picture.height, right = 0, bottom = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (alphaOf(picture.pixels[y * picture.width + x]) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return left < right ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

Picture cropped(const Picture& picture, PixelRect area) {
    Picture result = blankPicture(area.width, area.height, picture.density);
    // Replaces the origin in the middle that blankPicture set. Cropping from x = -1 moves the
    // origin one to the right, along with the pixels.
    result.origin = {picture.origin.x - area.x, picture.origin.y - area.y};
    for (int y = std::max(0, area.y); y < std::min(picture.height, area.y + area.height); ++y) {
        for (int x = std::max(0, area.x); x < std::min(picture.width, area.x + area.width); ++x) {
            result.pixels[(y - area.y) * area.width + x - area.x] = picture.pixels[y * picture.width + x];
        }
    }
    return result;
}

Picture resampled(const Picture& picture, double density) {
    const auto scaled = [&](int size) {
        return std::max(1, static_cast<int>(std::lround(size * density / picture.density)));
    };
    Picture result = blankPicture(scaled(picture.width), scaled(picture.height), density);
    // Taken from the rounded size, not from the densities, so that the picture fills the result
    // exactly: 15 columns at half the density become 8, with a scale of 8 / 15.
    const Vec2 scale{1.0 * result.width / picture.width, 1.0 * result.height / picture.height};
    result.origin = {picture.origin.x * scale.x, picture.origin.y * scale.y};

    const PictureContext context = drawOn(result);
    cairo_scale(context.get(), scale.x, scale.y);
    setSource(context.get(), picture);
    // Without this, filtering would blend the edges with the transparency outside and an opaque
    // picture would lose its opaque rim. It acts on the current source, so it must follow
    // setSource.
    cairo_pattern_set_extend(cairo_get_source(context.get()), CAIRO_EXTEND_PAD);
    cairo_paint(context.get());
    return result;
}

void writePng(const Picture& picture, const std::filesystem::path& file) {
    std::vector<std::uint32_t> straight(picture.pixels.size());
    std::ranges::transform(picture.pixels, straight.begin(), unpremultiplied);

    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(picture.width),
                    .height = static_cast<png_uint_32>(picture.height),
                    .format = PNG_FORMAT_BGRA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // The second 0 is the row stride and tells libpng that the rows follow one another without
    // gaps.
    if (!png_image_write_to_file(&image, file.c_str(), 0, straight.data(), 0, nullptr)) {
        throw std::runtime_error("cannot write " + file.string() + ": " + image.message);
    }
}

PictureContext drawOn(Picture& picture) {
    cairo_surface_t* surface = surfaceOf(picture);
    PictureContext context(cairo_create(surface), cairo_destroy);
    // The context holds its own reference, so the surface lasts until the context is destroyed.
    // The pixels still belong to the picture.
    cairo_surface_destroy(surface);
    return context;
}

void setSource(cairo_t* context, const Picture& picture) {
    cairo_surface_t* surface = surfaceOf(picture);
    cairo_set_source_surface(context, surface, 0, 0);
    cairo_surface_destroy(surface);
}

}  // namespace art
