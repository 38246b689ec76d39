#pragma once

#include <functional>

#include "paint/Canvas.h"

namespace art {

inline constexpr Box screenArea{0, 0, 768, 512};

// A picture of `area` that is painted in the screen's own coordinates, for a sprite that stands at `position`.
inline Picture paintedInPlace(Box area, Vec2 position, const std::function<void(Canvas&)>& painting) {
    Canvas canvas(area);
    painting(canvas);
    return canvas.picture().shifted(-position);
}

inline Picture paintedFullScreen(const std::function<void(Canvas&)>& painting) {
    return paintedInPlace(screenArea, screenArea.centre(), painting);
}

}  // namespace art
