/*
 * Colours an animal's body from its anatomy and hide. bodyMaterial stacks patterns on the skin,
 * and each pattern is asked about one surface point at a time: bodyPlace turns the point into a
 * place along and around the body, then a mask answers from 0 to 1 how much of its colour shows
 * there. The masks keep no state between points.
 */
#include "dinos/Rig.h"

namespace art::dinos {
namespace {

double within(double limit, double value) { return 1 - smoothStep(limit - 0.015, limit + 0.015, value); }
double offWhole(double value) { return std::abs(value - std::round(value)); }

// A place on the body: how far it is from tail to head, and how far round from the belly (-1) to the spine (1).
struct BodyPlace {
    double along, height;
};

// Measures from the chest, so along is negative towards the tail. The forward axis turns gradually
// from back to neck to follow the bend; height is the normal's share of that axis turned a quarter
// upwards.
BodyPlace bodyPlace(const Anatomy& anatomy, const SurfacePoint& point) {
    const Vec3 chest = anatomy.chest.position, neck = unit(anatomy.head.position - chest);
    const Vec3 back = unit(mix(unit(chest - anatomy.hip.position), {1, 0, 0}, 0.6)), offset = point.position - chest;
    const Vec3 ahead = unit(mix(back, neck, smoothStep(-9, 7, dot(offset, unit(back + neck)))));
    return {dot(offset, ahead), dot(point.normal, {-ahead.y, ahead.x, 0})};
}

// Staggered rows of spots that shrink down the flanks.
double spotAt(BodyPlace place, double spacing) {
    const double down = std::acos(std::clamp(place.height, -1.0, 1.0)) / 0.6, row = std::round(down);
    if (row > 2) return 0;
    return within(0.34 - 0.06 * row, std::hypot(offWhole(place.along / spacing + row / 2), (down - row) * 0.85));
}

double markingAt(const Hide& hide, BodyPlace place) {
    const double band = offWhole(place.along / hide.spacing);
    switch (hide.markings) {
        // The limit falls with height, from 0.285 at the spine to -0.015 halfway down, where even
        // a band of 0 gives 0, so stripes taper out on the flank.
        case Markings::stripes: return within(0.3 * place.height - 0.015, band);
        case Markings::spots: return spotAt(place, hide.spacing);
        case Markings::bands: return within(0.16, band);
        case Markings::patches: break;
    }
    const double down = std::acos(std::clamp(place.height, -1.0, 1.0)) / 0.72, row = std::round(down);
    const double across = offWhole(place.along / hide.spacing + row * 0.42);
    return row > 2 ? 0 : within(0.39 - 0.03 * row, std::cbrt(std::pow(across, 3) + std::pow(offWhole(down), 3)));
}

}  // namespace

Material bodyMaterial(const Anatomy& anatomy, const Hide& hide) {
    const auto onBody = [&anatomy](auto pattern) {
        // The pattern holds a reference to the anatomy, which must outlive it.
        return [&anatomy, pattern](const SurfacePoint& point) { return pattern(bodyPlace(anatomy, point)); };
    };
    const auto belly = [](BodyPlace place) { return within(-0.42, place.height); };
    const auto creases = [belly](BodyPlace place) { return belly(place) * within(0.07, offWhole(place.along / 3.6)); };
    return Material(hide.skin)
        .patterned(hide.marking.alpha(0.22), onBody([](BodyPlace place) { return smoothStep(0.2, 1, place.height); }))
        .patterned(hide.marking, onBody([hide](BodyPlace place) { return markingAt(hide, place); }))
        .patterned(hide.belly, onBody(belly))
        .patterned(mix(hide.belly, hide.marking, 0.22), onBody(creases))
        .glossy(hide.gloss);
}

}  // namespace art::dinos
