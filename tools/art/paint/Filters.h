#pragma once

#include <cstdint>
#include <functional>

#include "base/Colour.h"
#include "base/Picture.h"
#include "paint/Box.h"

// Pictures made from pictures. Lengths are in design pixels; a result keeps its origin and grows as it needs to.
namespace art {

std::uint32_t toPixel(Colour colour);
Colour fromPixel(std::uint32_t pixel);

// What the paint covers, measured from the origin. Pixels no more opaque than `threshold` do not count.
Box paintedBounds(const Picture& picture, double threshold = 0.1);
// The same image, scaled so that its paint just fits the box and moved to the middle of it.
Picture fitted(Picture picture, Box box);
Picture padded(const Picture& picture, double margin);

Picture recoloured(Picture picture, const std::function<Colour(Colour)>& change);
// Multiplies the colours, as the game's tints do.
Picture tinted(const Picture& picture, Colour tint);
// Moves every colour towards `colour`.
Picture washed(const Picture& picture, Colour colour, double amount);
Picture greyed(const Picture& picture, double amount = 1);
Picture silhouette(const Picture& picture, Colour colour);

Picture blurred(const Picture& picture, double radius);
Picture outlined(const Picture& picture, double width, Colour line = inkColour);
// Over a blurred silhouette of itself: a drop shadow or, in a bright colour, a halo.
Picture shadowed(const Picture& picture, double blur, Vec2 offset, Colour shadow = inkColour.alpha(0.5));

}  // namespace art
