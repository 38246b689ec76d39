#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>

#include "base/Picture.h"

namespace art {

// A rectangle of whole image pixels.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

// A transparent picture with its origin in the middle.
Picture blankPicture(int width, int height, double density = standardDensity);
bool isOpaque(const Picture& picture);
// The smallest rectangle round everything visible; empty if nothing is.
PixelRect paintedArea(const Picture& picture);
// That part of the picture, shown where it was. What lies outside the picture comes out transparent.
Picture cropped(const Picture& picture, PixelRect area);
// The same picture at the same size on the screen, made of more or fewer pixels.
Picture resampled(const Picture& picture, double density);
// Writes straight alpha, lightly compressed so that it is quick to write and to read.
void writePng(const Picture& picture, const std::filesystem::path& file);

// Cairo's view of a picture's own pixels, for as long as the picture lives.
using PictureContext = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
PictureContext drawOn(Picture& picture);
void setSource(cairo_t* context, const Picture& picture);

}  // namespace art
