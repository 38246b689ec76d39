#pragma once

#include <string_view>

#include "widgets/Materials.h"

// Each panel fills the box it is given; its thickness and ornaments reach beyond it.
namespace art {

// One plank with a peg at each end.
void plank(Canvas& canvas, Box box, int seed, Colour colour = woodColour);
// A wall of planks about `plankHeight` high.
void woodPanel(Canvas& canvas, Box box, int seed, Colour colour = woodColour, double plankHeight = 44);
void stonePanel(Canvas& canvas, Box box, int seed, Colour colour = stoneColour);
// A stitched sheet of hide.
void hidePanel(Canvas& canvas, Box box, int seed);
// Four poles along the box's sides, lashed where they cross. They stick out by 1.5 × `poleWidth`.
void poleFrame(Canvas& canvas, Box box, int seed, double poleWidth = 13);
// A hide laced into a frame of poles, with leaves at the corners that reach about 40 beyond the box.
void framedHide(Canvas& canvas, Box box, int seed);
// A lettered plank between two tusks and sprays of leaves, which reach about its height beyond each end.
void titleSign(Canvas& canvas, Box box, std::string_view title, Colour colour = darkWoodColour);
// A lettered, arched band of dyed hide with forked tails, which reach about its height beyond each end.
void banner(Canvas& canvas, Box box, std::string_view title, Colour colour);

}  // namespace art
