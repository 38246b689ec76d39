#pragma once

#include "paint/Canvas.h"

// The stuff that the tribe builds its boards and signs from. A seed makes each one a little different.
namespace art {

inline constexpr Colour woodColour = 0xB9773C;
inline constexpr Colour darkWoodColour = 0x7A4626;
inline constexpr Colour stoneColour = 0xA39C98;
inline constexpr Colour boneColour = 0xFBF0D2;
inline constexpr Colour hideColour = 0xFAE7B9;
inline constexpr Colour leafColour = 0x5DB335;
inline constexpr Colour ropeColour = 0xE8C274;
inline constexpr Colour goldColour = 0xFFC62E;

// The side of a thick shape, seen below its face, and the ink line round both.
void thickness(Canvas& canvas, const Path& shape, Colour colour, double depth);
// A soft shadow on whatever lies behind the shape; it reaches about twice `lift` beyond it.
void castShadow(Canvas& canvas, const Path& shape, double lift = 3);
// A hollow sunk into a board or slab: a place for a text or a picture.
void hollow(Canvas& canvas, const Path& shape, const Paint& floor);

// The grain runs from left to right. These stand `depth` proud, which shows below the shape.
void wood(Canvas& canvas, const Path& shape, int seed, Colour colour = woodColour, double depth = 3);
void stone(Canvas& canvas, const Path& shape, int seed, Colour colour = stoneColour, double depth = 4);
// Pale leather, calm enough to write on in black.
void hide(Canvas& canvas, const Path& shape, int seed, Colour colour = hideColour);
// A row of stitches along the path.
void stitches(Canvas& canvas, const Path& seam, Colour colour = 0xA9713A, double pitch = 7);

void pole(Canvas& canvas, Vec2 from, Vec2 to, double width, int seed, Colour colour = woodColour);
void bone(Canvas& canvas, Vec2 from, Vec2 to, double width);
// `bend` is how far the middle swings clockwise from the straight line, as a share of the length.
void tusk(Canvas& canvas, Vec2 root, Vec2 tip, double width, double bend = 0.18);
void leaf(Canvas& canvas, Vec2 stalk, Vec2 tip, double width, Colour colour = leafColour, double bend = 0.08);
// A fan of leaves about 40 long that points to the right, to tuck behind a corner.
void leafSpray(Canvas& canvas, const Placement& placement, int seed = 0);
// Rope wound crosswise round a joint.
void lashing(Canvas& canvas, Vec2 at, double size);
void peg(Canvas& canvas, Vec2 at, double radius = 2.2);

}  // namespace art
