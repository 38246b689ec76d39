#pragma once

#include <utility>
#include <vector>

#include "base/Colour.h"
#include "base/Vec2.h"

namespace art {

// What a shape is filled with: one colour or a gradient.
struct Paint {
    enum class Kind { solid, linear, radial };
    struct Stop {
        double at;
        Colour colour;
    };

    Kind kind = Kind::solid;
    std::vector<Stop> stops;
    Vec2 from, to;

    // Implicit, so that a colour or 0xRRGGBB stands wherever a paint is wanted.
    Paint(Colour colour) : stops{{0, colour}} {}
    Paint(int hex) : Paint(Colour(hex)) {}

    static Paint linear(Vec2 from, Vec2 to, std::vector<Stop> stops) {
        return {Kind::linear, std::move(stops), from, to};
    }
    static Paint vertical(double top, double bottom, Colour above, Colour below) {
        return linear({0, top}, {0, bottom}, {{0, above}, {1, below}});
    }
    static Paint radial(Vec2 centre, double radius, std::vector<Stop> stops) {
        return {Kind::radial, std::move(stops), centre, centre + Vec2{radius, 0}};
    }
    static Paint radial(Vec2 centre, double radius, Colour inner, Colour outer) {
        return radial(centre, radius, {{0, inner}, {1, outer}});
    }

private:
    Paint(Kind kind, std::vector<Stop> stops, Vec2 from, Vec2 to)
        : kind(kind), stops(std::move(stops)), from(from), to(to) {}
};

}  // namespace art
