#pragma once

#include <functional>

#include "base/Colour.h"
#include "model/Vec3.h"

namespace art {

// A place on a part, in the frame of the joint that the part was added in, so a pattern moves with its joint.
struct SurfacePoint {
    Vec3 position, normal;
};

// How much of a pattern's colour a place takes, from 0 to 1.
using Pattern = std::function<double(const SurfacePoint&)>;

// What a part is made of. A colour will do for a plain one; the rest is chained on, and later patterns lie on top:
// `Material(0xE8603C).striped(0xA93226, {8, 0, 0}).belly(0xFFE0A3).glossy()`.
class Material {
public:
    Material(Colour colour);
    Material(int hex) : Material(Colour(hex)) {}

    Material patterned(Colour colour, Pattern pattern) const;
    // Colours whatever faces `direction`; a level of 0 takes half of a ball and one near 1 hardly any.
    Material belly(Colour colour, double level = 0.25, Vec3 direction = {0.35, -1, 0}) const;
    // Even bands, one for each `period` travelled; `share` is how much of the surface they cover.
    Material striped(Colour colour, Vec3 period, double share = 0.35) const;
    // Tiger stripes across the back, `spacing` apart along x, tapering down the flanks.
    Material saddled(Colour colour, double spacing) const;
    // Round spots about `spacing` apart; `size` is their radius as a share of that, up to 0.5.
    Material spotted(Colour colour, double spacing, double size = 0.3) const;
    // Irregular patches of about the given size along each axis: moss, rust, or when long and thin, wood grain.
    Material mottled(Colour colour, Vec3 size, double share = 0.4) const;
    // Fades into the colour on the way from one point to the other.
    Material faded(Colour colour, Vec3 from, Vec3 to) const;
    // Adds a sharp white glint.
    Material glossy(double strength = 0.8) const;
    // Shines by itself: at 1 it takes no shade at all.
    Material glowing(double strength = 1) const;
    // Scales the ink lines that the part draws; 0 leaves them out.
    Material inked(double weight) const;

    Colour colourAt(const SurfacePoint& point) const { return colouring(point); }

    double gloss = 0, glow = 0, ink = 1;

private:
    std::function<Colour(const SurfacePoint&)> colouring;
};

// Smooth, repeatable noise from 0 to 1 that changes over about one unit.
double solidNoise(Vec3 position);

}  // namespace art
