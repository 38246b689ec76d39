#pragma once

#include <functional>
#include <memory>

#include "base/Colour.h"
#include "base/Picture.h"
#include "paint/Box.h"
#include "paint/Paint.h"
#include "paint/Path.h"

namespace art {

// How a layer meets what is under it. `atop` paints only where there is paint already; `erase` rubs out.
enum class Blend { over, add, multiply, screen, overlay, atop, erase };

// Where something is put: scaled and mirrored first, then turned (radians, clockwise), then moved.
struct Placement {
    Vec2 at;
    double scale = 1;
    double turn = 0;
    bool mirrored = false;
};

// A surface to paint on, in design pixels. Its point (0, 0) becomes the origin of the picture.
class Canvas {
public:
    using Painting = std::function<void()>;

    explicit Canvas(Box area, double density = standardDensity);
    // With (0, 0) in the middle.
    Canvas(double width, double height, double density = standardDensity);
    ~Canvas();

    Picture picture() const;
    Box area() const { return extent; }
    // Image pixels to one unit under the present placement: the density at which a picture would be drawn sharp.
    double density() const;

    void fill(const Path& shape, const Paint& paint);
    // Fills everything, or everything inside the present clip.
    void cover(const Paint& paint);
    void stroke(const Path& line, const Paint& paint, double width);
    // Fills the shape and draws a line round the outside of it.
    void inked(const Path& shape, const Paint& paint, double lineWidth = 1.2, Colour line = inkColour);
    // Paints the inside edge that the shape would uncover if it slid by `offset`: {1, 1} is the upper left edge.
    void rim(const Path& shape, Vec2 offset, const Paint& paint);
    // An inked shape in three tones, lit from the upper left; `depth` is the width of its shaded edge.
    void shaded(const Path& shape, Colour colour, double depth = 2, double lineWidth = 1.2);
    // Fills the shape with edges that fade over about `blur` each way: soft shadows, mist, haloes.
    void soft(const Path& shape, const Paint& paint, double blur);
    // Darkens the inside of the shape along its edge, as in a hollow.
    void innerShadow(const Path& shape, Colour colour, double blur, Vec2 offset = {});
    // Adds light that fades to nothing at the radius.
    void glow(Vec2 centre, double radius, Colour colour);
    // Paints the colour that `colourAt` gives for each image pixel of the box: noise, water, anything computed.
    void texture(Box box, const std::function<Colour(Vec2)>& colourAt);
    // Puts the picture's origin on the placement's point.
    void draw(const Picture& picture, const Placement& placement = {}, double opacity = 1);

    // Each of these holds for whatever `painting` paints on this canvas. They nest.
    void placed(const Placement& placement, const Painting& painting);
    void stretched(double factorX, double factorY, const Painting& painting);
    void clipped(const Path& shape, const Painting& painting);
    void layer(double opacity, const Painting& painting) { layer(Blend::over, opacity, painting); }
    void layer(Blend blend, double opacity, const Painting& painting);

private:
    struct Surface;

    Box extent;
    double imageDensity;
    std::unique_ptr<Surface> surface;
};

// The picture of whatever `painting` paints round (0, 0) on a new canvas of this size.
Picture painted(double width, double height, const std::function<void(Canvas&)>& painting,
                double density = standardDensity);

}  // namespace art
