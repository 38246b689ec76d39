/*
 * Paints the application's icon. The rounded square is both the background and the clip for
 * everything above it, so the rays, the rendered rex and the berry sign, laid down in that order,
 * end at its edge.
 */
#include "screens/Icon.h"

#include "model/Render.h"
#include "paint/Filters.h"
#include "screens/landscape/Sky.h"
#include "screens/scenes/CoverRex.h"
#include "widgets/Signs.h"

namespace art {

Picture applicationIcon() {
    return painted(128, 128, [](Canvas& canvas) {
        const Path square = Path::rect(canvas.area().grown(-4), 26);
        canvas.inked(square, Paint::radial({-24, 10}, 100, 0xC8F4FF, 0x1E8CE0), 2.5);
        canvas.clipped(square, [&] {
            paintRays(canvas, {-24, 10}, 130, Colour(0xFFFFFF).alpha(0.4));
            canvas.draw(outlined(render(roaringRexBust(), {.yaw = 210, .pitch = 3, .scale = 3}), 0.8), {{28, -14}});
            drawSign(canvas, Sign::berry, {-39, 22}, 40, -0.3);
        });
    });
}

}  // namespace art
