/*
 * Paints shapes and pictures through Cairo onto one image surface, in design units that the
 * canvas's transform turns into pixels. A path is traced into the pen, a paint becomes a Cairo
 * pattern, and a fill, stroke or clip then uses up the path. The richer effects are built from
 * those steps inside clips and layers. The pen's transform, clip and operator are shared state:
 * whatever runs inside a placement, clip or layer sees them changed, and they are put back on the
 * way out. The finished pixels are copied out as a picture.
 */
#include "paint/Canvas.h"

#include <cairo.h>

#include <cmath>
#include <cstring>

#include "paint/Filters.h"

namespace art {
namespace {

constexpr int bytesPerPixel = 4;

// The caller owns the returned pattern and must destroy it. A solid paint needs at least one stop,
// because its colour is read from the first. For a radial paint `to` gives just the radius, by its
// distance from `from`.
cairo_pattern_t* patternOf(const Paint& paint) {
    if (paint.kind == Paint::Kind::solid) {
        const Colour colour = paint.stops[0].colour;
        return cairo_pattern_create_rgba(colour.r, colour.g, colour.b, colour.a);
    }
    const Vec2 from = paint.from, to = paint.to;
    cairo_pattern_t* pattern = paint.kind == Paint::Kind::linear
                                   ? cairo_pattern_create_linear(from.x, from.y, to.x, to.y)
                                   : cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, length(to - from));
    for (const auto& [at, colour] : paint.stops) {
        cairo_pattern_add_color_stop_rgba(pattern, at, colour.r, colour.g, colour.b, colour.a);
    }
    return pattern;
}

// `over` leaves the switch to reach the last return, so the function has a value on every path.
cairo_operator_t operatorOf(Blend blend) {
    switch (blend) {
        case Blend::over: break;
        case Blend::add: return CAIRO_OPERATOR_ADD;
        case Blend::multiply: return CAIRO_OPERATOR_MULTIPLY;
        case Blend::screen: return CAIRO_OPERATOR_SCREEN;
        case Blend::overlay: return CAIRO_OPERATOR_OVERLAY;
        case Blend::atop: return CAIRO_OPERATOR_ATOP;
        case Blend::erase: return CAIRO_OPERATOR_DEST_OUT;
    }
    return CAIRO_OPERATOR_OVER;
}

// Rounds up so that a partly covered last pixel is kept: 7.2 gives 8. The small subtraction stops
// rounding noise from adding a pixel, so 7.000000000000001 stays 7.
int pixelsFor(double extent, double density) { return static_cast<int>(std::ceil(extent * density - 1e-6)); }

// Puts Cairo's transform, clip, source and operator back when it goes out of scope.
class SavedState {
public:
    explicit SavedState(cairo_t* pen) : pen(pen) { cairo_save(pen); }
    // A copy would restore a second time for a single save.
    SavedState(const SavedState&) = delete;
    ~SavedState() { cairo_restore(pen); }

private:
    cairo_t* pen;
};

}  // namespace

// Owns the image and its pen. `image` must stay declared before `pen`, since members are
// initialised in that order and the pen is created from the image.
struct Canvas::Surface {
    cairo_surface_t* image;
    cairo_t* pen;

    Surface(int width, int height)
        : image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), pen(cairo_create(image)) {}
    Surface(const Surface&) = delete;
    ~Surface() {
        cairo_destroy(pen);
        cairo_surface_destroy(image);
    }

    // Adds to the pen's current path without clearing it, so a fill, stroke or clip must follow to
    // use it up. After cairo_new_sub_path there is no current point, so the first cairo_line_to
    // merely moves there, and no line joins two contours.
    void trace(const Path& path) const {
        for (const Path::Contour& contour : path.contours()) {
            cairo_new_sub_path(pen);
            for (const Vec2 point : contour.points) cairo_line_to(pen, point.x, point.y);
            if (contour.closed) cairo_close_path(pen);
        }
    }

    // Cairo fixes a pattern to the transform in force when it becomes the source, so gradient
    // coordinates follow the present placement. The pen holds its own reference, which is why ours
    // can be dropped at once.
    void use(const Paint& paint) const {
        cairo_pattern_t* pattern = patternOf(paint);
        cairo_set_source(pen, pattern);
        cairo_pattern_destroy(pattern);
    }
};

// A point p lands on pixel (p - top left) * density: with a left edge of -50 and a density of 2, x
// = 0 falls on pixel 100. The round caps and joins are set outside any saved state, so they stay
// for the life of the canvas.
Canvas::Canvas(Box area, double density)
    : extent(area),
      imageDensity(density),
      surface(std::make_unique<Surface>(pixelsFor(area.width(), density), pixelsFor(area.height(), density))) {
    cairo_scale(surface->pen, density, density);
    cairo_translate(surface->pen, -area.left, -area.top);
    cairo_set_line_cap(surface->pen, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(surface->pen, CAIRO_LINE_JOIN_ROUND);
}

Canvas::Canvas(double width, double height, double density) : Canvas(Box::centred(width, height), density) {}

// Defined here because the unique_ptr needs the full Surface to delete it.
Canvas::~Canvas() = default;

// The flush makes Cairo finish pending drawing before the memory is read. One memcpy suffices
// because a row of ARGB32 takes exactly width * 4 bytes, with no padding.
Picture Canvas::picture() const {
    cairo_surface_flush(surface->image);
    Picture result{.width = cairo_image_surface_get_width(surface->image),
                   .height = cairo_image_surface_get_height(surface->image),
                   .origin = -extent.at(0, 0) * imageDensity,
                   .density = imageDensity};
    result.pixels.resize(static_cast<std::size_t>(result.width) * result.height);
    std::memcpy(result.pixels.data(), cairo_image_surface_get_data(surface->image),
                result.pixels.size() * bytesPerPixel);
    return result;
}

// Measures a unit step through the present transform, so nested placements count: a scale of 3 on
// an image density of 2 gives 6. The step is horizontal, so the vertical factor of `stretched` has
// no effect here.
double Canvas::density() const {
    Vec2 unit{1, 0};
    cairo_user_to_device_distance(surface->pen, &unit.x, &unit.y);
    return length(unit);
}

void Canvas::fill(const Path& shape, const Paint& paint) {
    surface->trace(shape);
    surface->use(paint);
    cairo_fill(surface->pen);
}

void Canvas::cover(const Paint& paint) {
    surface->use(paint);
    cairo_paint(surface->pen);
}

void Canvas::stroke(const Path& line, const Paint& paint, double width) {
    surface->trace(line);
    surface->use(paint);
    cairo_set_line_width(surface->pen, width);
    cairo_stroke(surface->pen);
}

// The stroke straddles the edge, so it is drawn at double width and the fill then hides its inner
// half: 1.2 is stroked as 2.4. The stroke has to come first.
void Canvas::inked(const Path& shape, const Paint& paint, double lineWidth, Colour line) {
    stroke(shape, line, 2 * lineWidth);
    fill(shape, paint);
}

// The layer confines the erasing to the paint just laid down; without it the slid copy would rub
// out what was already on the canvas. Closing the group also puts the operator back.
void Canvas::rim(const Path& shape, Vec2 offset, const Paint& paint) {
    clipped(shape, [&] {
        layer(1, [&] {
            cover(paint);
            cairo_set_operator(surface->pen, CAIRO_OPERATOR_DEST_OUT);
            fill(shape.moved(offset), inkColour);
        });
    });
}

// Sliding up and left uncovers the lower right edge, which is darkened; sliding the other way
// uncovers the upper left, which is lit. With a depth of 2 the slides are (-1.2, -2) and (0.7,
// 1.1).
void Canvas::shaded(const Path& shape, Colour colour, double depth, double lineWidth) {
    inked(shape, colour, lineWidth);
    rim(shape, Vec2{-0.6, -1} * depth, darker(colour, 0.3));
    rim(shape, Vec2{0.35, 0.55} * depth, lighter(colour, 0.45));
}

// Works on a canvas of its own, at no more than 6 / blur pixels to a unit: a blur of 12 gives 0.5.
// The result is drawn with this pen's operator, which `innerShadow` relies on to erase with it.
void Canvas::soft(const Path& shape, const Paint& paint, double blur) {
    // A wide blur needs few pixels, which keeps big shadows cheap.
    Canvas sharp(shape.bounds().grown(1), std::min(density(), 6 / blur));
    sharp.fill(shape, paint);
    draw(blurred(sharp.picture(), blur));
}

// Floods the shape, then erases a blurred copy of it. Colour stays where the copy is not fully
// opaque, which is along the edge, and `offset` makes it deeper on one side.
void Canvas::innerShadow(const Path& shape, Colour colour, double blur, Vec2 offset) {
    clipped(shape, [&] {
        layer(1, [&] {
            cover(colour);
            cairo_set_operator(surface->pen, CAIRO_OPERATOR_DEST_OUT);
            soft(shape.moved(offset), inkColour, blur);
        });
    });
}

// Opacity falls with the square of the distance left to the rim: 1, 0.5625, 0.25, 0.0625 and 0
// times the colour's own at the five stops.
void Canvas::glow(Vec2 centre, double radius, Colour colour) {
    const SavedState saved(surface->pen);
    cairo_set_operator(surface->pen, CAIRO_OPERATOR_ADD);
    const auto faded = [&](double at) { return Paint::Stop{at, colour.alpha(colour.a * (1 - at) * (1 - at))}; };
    fill(Path::circle(centre, radius),
         Paint::radial(centre, radius, {faded(0), faded(0.25), faded(0.5), faded(0.75), faded(1)}));
}

// A blank canvas supplies the size, origin and density. Colours are sampled at pixel centres: with
// the origin at pixel 100 and a density of 2, the first column asks for x = (0.5 - 100) / 2 =
// -49.75.
void Canvas::texture(Box box, const std::function<Colour(Vec2)>& colourAt) {
    Picture result = Canvas(box, density()).picture();
    auto pixel = result.pixels.begin();
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            *pixel++ = toPixel(colourAt((Vec2{x + 0.5, y + 0.5} - result.origin) / result.density));
        }
    }
    draw(result);
}

void Canvas::draw(const Picture& picture, const Placement& placement, double opacity) {
    if (picture.pixels.empty()) return;
    // Cairo only reads a source, though it asks for writable memory.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(picture.pixels.data()));
    cairo_surface_t* source = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, picture.width,
                                                                  picture.height, picture.width * bytesPerPixel);
    // The scale undoes the picture's density, so the origin offset after it is in picture pixels.
    // The source borrows the picture's memory, and leaving `placed` makes the pen let go of it.
    placed(placement, [&] {
        cairo_scale(surface->pen, 1 / picture.density, 1 / picture.density);
        cairo_set_source_surface(surface->pen, source, -picture.origin.x, -picture.origin.y);
        cairo_paint_with_alpha(surface->pen, opacity);
    });
    cairo_surface_destroy(source);
}

// Cairo applies the transform set last to the points first, so these calls stand in the reverse of
// the order that Placement promises. The scale must not be 0, as Cairo needs a transform that can
// be inverted.
void Canvas::placed(const Placement& placement, const Painting& painting) {
    const SavedState saved(surface->pen);
    cairo_translate(surface->pen, placement.at.x, placement.at.y);
    cairo_rotate(surface->pen, placement.turn);
    cairo_scale(surface->pen, placement.mirrored ? -placement.scale : placement.scale, placement.scale);
    painting();
}

void Canvas::stretched(double factorX, double factorY, const Painting& painting) {
    const SavedState saved(surface->pen);
    cairo_scale(surface->pen, factorX, factorY);
    painting();
}

// Cairo intersects the new clip with the present one, so nested clips can only narrow the area.
void Canvas::clipped(const Path& shape, const Painting& painting) {
    const SavedState saved(surface->pen);
    surface->trace(shape);
    cairo_clip(surface->pen);
    painting();
}

// The painting goes to a clear group first, so blend and opacity apply once to the whole and
// overlapping shapes do not show through one another. The operator must be set after the pop,
// which restores the state saved by the push.
void Canvas::layer(Blend blend, double opacity, const Painting& painting) {
    const SavedState saved(surface->pen);
    cairo_push_group(surface->pen);
    painting();
    cairo_pop_group_to_source(surface->pen);
    cairo_set_operator(surface->pen, operatorOf(blend));
    cairo_paint_with_alpha(surface->pen, opacity);
}

Picture painted(double width, double height, const std::function<void(Canvas&)>& painting, double density) {
    Canvas canvas(width, height, density);
    painting(canvas);
    return canvas.picture();
}

}  // namespace art
