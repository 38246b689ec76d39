/*
 * Renders small models and compares single pixels or the painted bounds with positions worked out
 * from the same transforms and views.
 */
#include <gtest/gtest.h>

#include "model/Render.h"
#include "paint/Filters.h"

namespace art {
namespace {

// Unshaded, so that a pixel says exactly which part it shows.
Material flat(int colour) { return Material(colour).glowing(); }

// place is measured from the picture's origin in units before density. Outside the picture the
// answer is 0, transparent, and that check must come before the casts, because a negative value
// has no valid index.
std::uint32_t pixelAt(const Picture& picture, Vec2 place) {
    const Vec2 pixel = picture.origin + place * picture.density;
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= picture.width || pixel.y >= picture.height) return 0;
    return picture.pixels[static_cast<std::size_t>(pixel.y) * picture.width + static_cast<std::size_t>(pixel.x)];
}

TEST(Model, APartInTurnedJointsIsDrawnWhereItsPointIsProjected) {
    Model arm;
    const auto elbow = arm.joint(at({10, 4, 0}).pitched(40).stretched({2, 2, -2}));
    arm.ball({5, 0, 3}, 2, flat(0xFF0000));
    const Transform shoulder = at({0, 20, -6}).yawed(70).rolled(15);
    Model figure;
    figure.add(arm, shoulder);

    for (const double yaw : {facingRight, facingAway, facingLeft, facingViewer}) {
        const View view{.yaw = yaw, .scale = 1.5, .ink = 1};
        const Box drawn = paintedBounds(render(figure, view));
        // The ball's point goes through three steps: locate takes it from the joint to the arm,
        // shoulder.point to the figure, and project to the picture.
        EXPECT_LT(length(drawn.centre() - view.project(shoulder.point(arm.locate({5, 0, 3})))), 0.5) << yaw;
        // Radius 2, stretched by 2 and scaled by 1.5, is 12 across; the ink adds 1 on each side,
        // which makes 14.
        EXPECT_NEAR(drawn.width(), 2 * (2 * 2 * view.scale + view.ink), 1) << yaw;
    }
}

TEST(Model, CutsAndPaintTouchOnlyTheirOwnSolid) {
    Model model;
    model.box({0, 0, -10}, {30, 10, 1}, 0, flat(0x0000FF));
    model.newSolid();
    model.box({}, {30, 10, 4}, 0, flat(0xFF0000));
    model.ball({-20, 0, 4}, 6, flat(0x00FF00)).cut();
    // Runs from z -20 to 20 and so through the blue box too, but that is an earlier solid and must
    // stay whole.
    model.limb({0, 0, -20}, {0, 0, 20}, 6, 6, flat(0x00FF00)).cut();
    model.limb({12, 0, -10}, {20, 0, 4}, 5, 5, flat(0xFFFF00)).paint();
    // Lies on the blue box, not on the red solid it belongs to, so the hole must still show plain
    // blue.
    model.ball({0, 0, -10}, 4, flat(0xFFFF00)).paint();

    const Picture picture = render(model, {.pitch = 0});
    EXPECT_EQ(pixelAt(picture, {-20, 0}), 0xFF00FF00) << "a hollow";
    EXPECT_EQ(pixelAt(picture, {0, 0}), 0xFF0000FF) << "a hole";
    EXPECT_EQ(pixelAt(picture, {20, 0}), 0xFFFFFF00) << "paint";
    EXPECT_EQ(pixelAt(picture, {-10, 0}), 0xFFFF0000) << "untouched";
}

TEST(Model, ABlendBridgesAGapThatLiesOutsideBothParts) {
    for (const double blend : {0.0, 12.0}) {
        Model model;
        // The balls end at x -2 and 2, so the point at 0 lies in neither and is filled only by the
        // blend.
        model.ball({-10, 0, 0}, 8, flat(0xFF0000));
        model.ball({10, 0, 0}, 8, flat(0xFF0000)).blend(blend);
        EXPECT_EQ(pixelAt(render(model, {.pitch = 0}), {}), blend > 0 ? 0xFFFF0000 : 0);
    }
}

}  // namespace
}  // namespace art
