/*
 * Paints pictures, passes them through filters and drawing options, and compares the bounds of the
 * result with a box worked out by hand; a second test checks where text breaks into lines.
 */
#include <gtest/gtest.h>

#include "paint/Canvas.h"
#include "paint/Filters.h"
#include "paint/Lettering.h"

namespace art {
namespace {

void expectBox(Box found, Box expected) {
    constexpr double oneImagePixel = 0.5;
    EXPECT_NEAR(found.left, expected.left, oneImagePixel);
    EXPECT_NEAR(found.top, expected.top, oneImagePixel);
    EXPECT_NEAR(found.right, expected.right, oneImagePixel);
    EXPECT_NEAR(found.bottom, expected.bottom, oneImagePixel);
}

// A picture that slips from its origin is shown, and takes presses, in the wrong place.
TEST(Paint, KeepsAPictureWhereItWasPainted) {
    constexpr Box block{10, -30, 40, -10};
    Canvas canvas(block);
    canvas.cover(0xFF0000);
    const Picture picture = canvas.picture();

    expectBox(paintedBounds(picture), block);
    expectBox(paintedBounds(blurred(picture, 3), 0.5), block);
    expectBox(paintedBounds(outlined(picture, 2)), block.grown(2));
    // The block is 30 by 20, so the width limits the scale to 2 and the height becomes 40.
    expectBox(paintedBounds(fitted(picture, Box::centred(60, 60))), Box::centred(60, 40));

    Canvas finer(200, 200, 3);
    finer.draw(picture, {.at = {5, 5}, .scale = 2, .mirrored = true});
    // Across, 10 to 40 doubles to 20 to 80, mirrors to -80 to -20 and moves by 5. Down, -30 to -10
    // doubles to -60 to -20 and moves by 5.
    expectBox(paintedBounds(finer.picture(), 0.5), {-75, -55, -15, -15});
}

TEST(Paint, WrapsTextAtTheLastSpaceThatFits) {
    const TextStyle style;
    const double width = textWidth("guard the", style);
    EXPECT_EQ(wrapped("guard the red berries", style, width + 1), "guard the\nred\nberries");
    EXPECT_EQ(wrapped("guard the red", style, width - 1), "guard\nthe red");
    EXPECT_EQ(wrapped("go\nguard the red", style, width + 1), "go\nguard the\nred");
}

}  // namespace
}  // namespace art
