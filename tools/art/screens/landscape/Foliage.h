#pragma once

#include "screens/landscape/Land.h"

// Flat plants for the far distance and for framing an illustration. What stands in between is modelled.
namespace art {

// A stem that leaves `root` at `angle`, and that its own weight pulls down by `droop` of its length.
struct Stem {
    Vec2 root;
    double angle, length;
    double droop = 0.3;
};

void paintFrond(Canvas& canvas, Stem stem, Tones green);
void paintBroadLeaf(Canvas& canvas, Stem stem, Tones green);
// Fronds and broad leaves that fan out from a point, round the direction `angle`.
void paintThicket(Canvas& canvas, Vec2 root, double angle, double size, Tones green);
// A creeper that hangs between two points.
void paintVine(Canvas& canvas, Vec2 from, Vec2 to, double sag, Tones green);

void paintFarPalm(Canvas& canvas, Vec2 foot, double height, Colour colour);
void paintFarPines(Canvas& canvas, const Hill& hill, double height, Tones needles);
// Bare, crooked trunks that rise from the hill and out of the picture.
void paintFarTrunks(Canvas& canvas, const Hill& hill, int count, double width, Colour colour);
// Tufts, and now and then a flower, that grow larger towards the bottom of the area.
void paintGrass(Canvas& canvas, Box area, int count, Tones blades);

}  // namespace art
