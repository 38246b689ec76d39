/*
 * Makes the same flickering flame as a solid model and as a flat painting. Both go through the
 * layers from the outermost inwards and take their shape from one outline function, so they stay
 * in step at any phase.
 */
#include "motifs/Flame.h"

#include <array>
#include <numbers>
#include <vector>

namespace art {
namespace {

struct Layer {
    Colour colour;
    // Size and lift are fractions of the flame's height, and lag is a fraction of one flicker.
    double size, lift, lag;
};
constexpr std::array<Layer, 3> layers{{{0xFF5A1F, 1, 0, 0}, {0xFFA524, 0.74, 0.04, 0.12}, {0xFFF3A0, 0.44, 0.07, 0.3}}};

// A drop with a tongue on either side, with y upwards.
std::vector<Vec2> outline(const Layer& layer, double height, double phase) {
    // Repeats whenever phase grows by 1, so the loop closes without a jump. A layer with lag 0.3
    // has at phase 0.3 the shape that an unlagged one has at 0.
    const auto wave = [&](double lead) { return std::sin(2 * std::numbers::pi * (phase - layer.lag + lead)); };
    const Vec2 tip{0.13 * wave(0), 1 + 0.06 * wave(0.3)};
    const Vec2 left{-0.33 + 0.04 * wave(0.5), 0.66 + 0.12 * wave(0.6)};
    const Vec2 right{0.32 + 0.04 * wave(0.2), 0.7 - 0.12 * wave(0.6)};
    const Vec2 leftNotch{-0.18, 0.5}, rightNotch{0.19, 0.52};
    const double waist = -0.05 * wave(0);
    // The three tips are listed twice, because the edge between twins has no length to cut and the
    // tips stay sharper when rounded.
    std::vector<Vec2> points = roundedOutline({{-0.2, -0.03},
                                               {0.2, -0.03},
                                               {0.41, 0.26},
                                               right,
                                               right,
                                               rightNotch,
                                               {0.14 + waist, 0.78},
                                               tip,
                                               tip,
                                               {-0.17 + waist, 0.76},
                                               leftNotch,
                                               left,
                                               left,
                                               {-0.41, 0.26}});
    // Lift is added after sizing, so it isn't shrunk with the layer: at height 100, y = 1 in the
    // second layer becomes (0.74 + 0.04) * 100 = 78.
    for (Vec2& point : points) point = (point * layer.size + Vec2{0, layer.lift}) * height;
    return points;
}

}  // namespace

Model flameModel(double height, double phase) {
    Model model;
    for (const Layer& layer : layers) {
        // Compares addresses, so the loop must go by reference; a copy would never match.
        const bool outermost = &layer == layers.data();
        // Drawn out along z, the inner layers reach through the outer one and colour both its faces.
        const auto added =
            model.plate(Transform{}.stretched({1, 1, outermost ? 1.0 : 8.0}), outline(layer, height, phase),
                        outermost ? 1 : 0.4, Material(layer.colour).glowing().inked(outermost ? 0.6 : 0));
        if (!outermost) added.paint();
    }
    return model;
}

void paintFlame(Canvas& canvas, double height, double phase) {
    for (const Layer& layer : layers) {
        // The outline has y upwards while the canvas has it downwards.
        const Path shape = Path::polygon(outline(layer, height, phase)).scaled(1, -1);
        if (&layer == layers.data()) canvas.stroke(shape, 0x8A1E0C, height * 0.08);
        canvas.fill(shape, layer.colour);
    }
}

}  // namespace art
