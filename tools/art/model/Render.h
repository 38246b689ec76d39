#pragma once

#include <optional>

#include "base/Picture.h"
#include "model/Model.h"

namespace art {

// Yaws for a figure whose front is +x. Each is a little off square, which shows more of it.
inline constexpr double facingRight = -18, facingAway = 78, facingLeft = 198, facingViewer = -102;

// How steeply everything that stands on a map is looked down on.
inline constexpr double mapPitch = 28;

// How a model is looked at. There is no perspective, and the light always comes from the upper left.
struct View {
    struct Window {
        Vec2 topLeft, bottomRight;
    };

    // Degrees. At 0 the model's +x points right, at 90 away, at 180 left and at -90 at the viewer.
    double yaw = 0;
    double pitch = mapPitch;
    // Design pixels to one unit of the model.
    double scale = 1;
    // The outline's width in design pixels; 0 chooses one that suits the scale.
    double ink = 0;
    // Hides whatever lies below y = 0.
    bool grounded = false;
    // The opacity of the shadow that the model throws on y = 0.
    double groundShadow = 0;
    // How dark the shadows are that its parts throw on each other, from 0 to 1.
    double ownShadow = 1;
    double density = standardDensity;
    // Draws only this much, in design pixels from the model's origin; worth giving for a close-up.
    std::optional<Window> window;

    // From the model to design pixels, with x to the right, y up and z towards the viewer.
    Transform camera() const { return Transform{}.scaled(scale).rolled(pitch).yawed(yaw); }
    // Where a point of the model is seen, in design pixels from the picture's origin, y downwards.
    Vec2 project(Vec3 point) const {
        const Vec3 seen = camera().point(point);
        return {seen.x, -seen.y};
    }
};

// Draws the model, cel-shaded and inked, on one thread. The picture is no larger than what it shows, and its origin is
// the model's.
Picture render(const Model& model, const View& view = {});

}  // namespace art
