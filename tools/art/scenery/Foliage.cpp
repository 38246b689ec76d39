/*
 * Adds leaf clouds, berries and fronds to a model that the caller owns. Variation is drawn from
 * the caller's Random, so the order of calls, and of draws inside them, decides what later shapes
 * look like. Repeated parts are spread by formula, with small random changes to size or angle.
 */
#include "scenery/Foliage.h"

namespace art::scenery {

void addLeafCloud(Model& model, Vec3 centre, double radius, Colour leaves, Random& random) {
    constexpr int tufts = 26;
    constexpr double goldenAngle = 137.5;
    const Vec3 reach{0, radius, 0};
    const Material leafy = Material(mix(leaves, 0x12453F, 0.35))
                               .faded(mix(leaves, 0xE6F06A, 0.16), centre - reach * 0.7, centre + reach * 0.8)
                               .inked(0.55);
    model.newSolid();
    model.ellipsoid(centre, {radius, radius * 0.8, radius}, leafy);
    const double turn = random.between(0, 360);
    for (int i = 0; i < tufts; ++i) {
        // Runs from 0.97 near the top to -0.47, a little below the middle, so the underside gets
        // no tufts. The square root keeps them on a unit sphere, and the 0.8 squashes it like the
        // ellipsoid.
        const double height = 1 - 1.5 * (i + 0.5) / tufts;
        const Vec3 outwards = around(std::sqrt(1 - height * height), turn + i * goldenAngle, height * 0.8);
        const double size = radius * random.between(0.24, 0.34);
        // The size is drawn before this skip, so that omitted tufts use up their random number
        // too.
        if (outwards.z < -0.55) continue;
        model.ellipsoid(centre + outwards * (radius * 0.88), {size, size * 0.75, size}, leafy).blend(radius * 0.07);
    }
}

void addBerry(Model& model, Vec3 centre, double radius, Random& random) {
    // Mirrored in all three planes, these make twelve evenly spaced beads.
    const auto beads = [](const Vec3& point) {
        const Vec3 folded = highest(point, -point);
        const auto from = [&](Vec3 bead) { return length(folded - bead); };
        // Distance to the nearest bead's surface, negative inside its radius of 0.45. A bead
        // reaches 0.57 + 0.45 = 1.02 along an axis, within the bounds of 1.1.
        return std::min({from({0, 0.35, 0.57}), from({0.35, 0.57, 0}), from({0.57, 0, 0.35})}) - 0.45;
    };
    const Material skin = Material(mix(0xDC2450, 0xFA4462, random.unit())).glossy().glowing(0.2).inked(0.5);
    const Transform place = at(centre).yawed(random.between(0, 360)).pitched(random.between(0, 90)).scaled(radius);
    model.shape(place, {beads, {{-1.1, -1.1, -1.1}, {1.1, 1.1, 1.1}}}, skin);
}

void addFronds(Model& model, Vec3 centre, const Fronds& fronds, Colour leaves, Random& random) {
    constexpr int leaflets = 7;
    const double turn = random.between(0, 360);
    for (int i = 0; i < fronds.count; ++i) {
        const double step = fronds.length * random.between(0.85, 1.1) / leaflets;
        const double rise = fronds.rise + random.between(-12, 12);
        Transform spine = at(centre).yawed(turn + 360.0 * i / fronds.count).pitched(rise);
        model.newSolid();
        for (int leaflet = 0; leaflet < leaflets; ++leaflet) {
            // Stays clear of 0 and 1, where the sine would give a leaflet no width: the seven run
            // from 0.13 to 0.92.
            const double along = (leaflet + 1.0) / (leaflets + 0.6);
            const double width = fronds.width * std::sin(along * std::numbers::pi);
            const Material green = Material(mix(darker(leaves, 0.15), mix(leaves, 0xE6F06A, 0.25), along)).inked(0.6);
            const auto joint = model.joint(spine);
            const std::vector<Vec2> chevron = {{-step * 0.3, 0}, {step * 0.5, -width}, {step * 1.5, -width},
                                               {step * 1.1, 0},  {step * 1.5, width},  {step * 0.5, width}};
            model.plate(Transform{}.rolled(90), chevron, 1, green).blend(0.4);
            // The bend adds up along the frond: a rise of 60 and a droop of 90 end at -30.
            spine = spine.moved({step, 0, 0}).pitched(-fronds.droop / leaflets);
        }
    }
}

}  // namespace art::scenery
