/*
 * Paints the land's liquid in three passes: a texture worked out point by point, then what drifts
 * on it, then the froth under the falls. The texture sorts each point into open land, fall, shore,
 * bank or surface. Two measures guide this: land.water is negative within the channel, while
 * depthAt is positive only where liquid shows, because the far bank takes up part of the channel.
 * The random seeds derive from the land's own, each pass or pattern adding its own offset.
 */
#include "maps/Waters.h"

#include "base/Random.h"
#include "maps/Ground.h"
#include "paint/Noise.h"

namespace art::maps {
namespace {

using Kind = Liquid::Kind;

// Taking this from a point looks 7 further up the map. Liquid shows only where both places lie in
// the channel, which leaves a strip 7 high below the far edge for the face of the bank.
constexpr Vec2 bankDrop{0, 7};

// How far the point lies from the waterline, which on the far side is at the foot of the bank.
double depthAt(const Land& land, Vec2 point) { return -std::max(land.water(point), land.water(point - bankDrop)); }

Colour withVeins(const Land& land, Vec2 point, Colour colour, double depth) {
    const Liquid& liquid = land.climate.liquid;
    // Shifts the point before its cell is looked up, so that the borders between cells wander.
    const Vec2 swirl = Vec2{valueNoise(point / 14, land.seed), valueNoise(point / 14, land.seed + 1)} * 11;
    const double patchy = smoothStep(0.3, 0.7, valueNoise(point / 40, land.seed + 2));
    if (liquid.kind == Kind::ice) {
        // Ice skips the swirl and returns early. Its gleams are noise stretched ten times longer
        // along one diagonal than across it.
        const Cell floe = cellAt(onGround(point, 46), land.seed);
        const double gleam = smoothStep(0.68, 0.7, valueNoise({(point.x + point.y) / 9, (point.x - point.y) / 90}));
        return mix(colour, liquid.foam, floe.luck * 0.22 + gleam * 0.25 + inside(floe.toBorder * 46 - 0.5) * 0.5);
    }
    const Cell cell = cellAt(onGround(point + swirl, 26), land.seed);
    // Back from cell units to map units, less half the vein's width, so it is negative within a
    // vein.
    const double toVein = cell.toBorder * 26 - 0.9;
    if (liquid.kind != Kind::lava) return mix(colour, liquid.foam, inside(toVein) * patchy * 0.28);
    // Settled by the depth at the cell's middle, so that a plate is crusted as a whole. At depth
    // 10 its luck must exceed 0.5, which leaves deep lava more open than the shallows.
    const bool crusted = cell.luck > 0.2 + depthAt(land, Vec2{cell.middle.x, cell.middle.y / groundSlant} * 26) * 0.03;
    colour = mix(colour, liquid.foam, smoothStep(2, -0.5, toVein) * smoothStep(2, 14, depth) * (0.25 + patchy * 0.55));
    // The crust starts 1.6 from the vein with a red rim and turns dark from 3.2 on.
    return crusted ? mix(colour, mix(0xC03018, 0x642830, inside(3.2 - toVein)), inside(1.6 - toVein)) : colour;
}

Colour surfaceColour(const Land& land, Vec2 point) {
    const Liquid& liquid = land.climate.liquid;
    const double depth = depthAt(land, point), lapping = depth + (valueNoise(point / 11, land.seed + 3) - 0.5) * 5;
    // Two wavering steps of 0.22 each and a smooth 0.56 add up to 1, the full deep colour, at
    // depth 42.
    const double deepness = (inside(7 - lapping) + inside(16 - lapping)) * 0.22 + smoothStep(0, 42, depth) * 0.56;
    Colour colour = withVeins(land, point, mix(liquid.shallow, liquid.deep, deepness), depth);
    // Darkens liquid that has bank above it and to the left, as the bank's shadow. Lava takes
    // none.
    if (liquid.kind != Kind::lava)
        colour = mix(colour, darker(liquid.deep, 0.2), inside(depthAt(land, point - Vec2{3, 6})) * 0.25);
    // A thin line of foam where the lapping depth is 6, broken up by noise.
    const double wavelet =
        inside(std::abs(lapping - 6) - 0.5) * smoothStep(0.45, 0.6, valueNoise(point / 15, land.seed));
    return mix(colour, liquid.foam, std::max(inside(depth * 0.6 + lapping * 0.4 - 1.5) * 0.85, wavelet * 0.55));
}

Colour fallColour(const Land& land, Vec2 point, double down) {
    const Liquid& liquid = land.climate.liquid;
    const double streak = valueNoise({point.x / 2.6, point.y / 34}, land.seed);
    const Colour sheet = mix(liquid.deep, liquid.shallow, smoothStep(0.25, 0.4, streak) * 0.8);
    // Froth shows from about 0.7. The lip adds 0.35 and the foot 0.4, so both foam where the
    // middle of the fall shows only its strongest streaks.
    const double froth = streak + smoothStep(0.25, 0, down) * 0.35 + smoothStep(0.55, 1, down) * 0.4;
    return mix(sheet, liquid.foam, smoothStep(0.68, 0.74, froth) * 0.9).alpha(inside(land.water(point) + 1));
}

Colour waterColour(const Land& land, Vec2 point) {
    if (land.water(point) > 12) return Colour().alpha(0);
    // Falls are asked for before banks, because the sheet of liquid covers the whole width of the
    // channel there.
    if (const auto down = land.downCliff(point)) return fallColour(land, point, *down);
    const Colour bank = land.climate.bank;
    const double toEdge = land.water(point) + fringe(land, point) * 0.6;
    // Wholly outside the channel only a thin tint of shore remains.
    if (inside(toEdge) == 0) {
        const Colour shore = land.climate.liquid.kind == Kind::lava ? Colour(0x3A2430) : land.climate.ground.light;
        return shore.alpha(inside(toEdge - 4 + fringe(land, point)) * 0.65);
    }
    const double groove = smoothStep(0.45, 0.6, valueNoise({point.x / 4, point.y / 16}, land.seed));
    // The last 5 of the bank above the waterline take on some of the liquid's colour.
    const Colour face =
        mix(darker(bank, groove * 0.2), land.climate.liquid.shallow, smoothStep(-5, 0, depthAt(land, point)) * 0.3);
    const Colour colour = mix(surfaceColour(land, point), face, inside(depthAt(land, point)));
    // A dark line just within the edge sets the channel off from the land.
    return mix(colour, darker(bank, 0.45), inside(-toEdge - 1.1) * 0.85).alpha(inside(toEdge));
}

void paintLilyPad(Canvas& canvas, const Land& land, Vec2 place, Random& random) {
    const double notch = random.between(0, 6), size = random.between(3.5, 6);
    // The arc stops 0.7 radians short of a full turn, and the line to the centre makes that gap
    // the notch.
    const Path pad = Path::arc({}, size, notch + 0.7, notch + 6.28).lineTo({}).close().scaled(1, 0.62).moved(place);
    canvas.fill(pad.moved({0.8, 1.6}), darker(land.climate.liquid.deep, 0.2).alpha(0.5));
    canvas.inked(pad, mix(land.climate.ground.middle, 0x6CC050, 0.7), 0.5, 0x25604A);
    if (random.chance(0.3)) canvas.inked(Path::star(place - Vec2{0, 1.5}, 3, 1.6, 6), 0xFFC0DC, 0.4, 0xB05080);
}

void paintBubble(Canvas& canvas, const Liquid& liquid, Vec2 place, double size) {
    canvas.stroke(Path::ellipse(place, size * 1.7, size * 0.8), liquid.foam.alpha(0.6), 0.7);
    // From 2.9 to 6.52 is a little over half a turn, over the top since y points down, so the
    // bubble seems to sit in the liquid.
    canvas.inked(Path::arc(place, size, 2.9, 6.52).close(), liquid.shallow, 0.5, darker(liquid.shallow, 0.4));
    canvas.fill(Path::circle(place - Vec2{0.35, 0.5} * size, size * 0.28), lighter(liquid.foam, 0.5));
}

void paintFlotsam(Canvas& canvas, const Land& land) {
    const Liquid& liquid = land.climate.liquid;
    Random random(land.seed + 40);
    // A fixed number of tries over the whole map, so more liquid catches more of them. The
    // painters draw from the same random numbers, so changing one condition alters whatever
    // follows. Ice matches neither branch and stays bare.
    for (int i = 0; i < 1100; ++i) {
        const Vec2 place = land.layout.area.at(random.unit(), random.unit());
        if (depthAt(land, place) < 8 || land.downCliff(place) || land.highland(place) < 0) continue;
        if (liquid.kind == Kind::water && depthAt(land, place) < 22 && valueNoise(place / 50, land.seed) > 0.45) {
            paintLilyPad(canvas, land, place, random);
        } else if ((liquid.kind == Kind::lava || liquid.kind == Kind::tar) && random.chance(0.35)) {
            paintBubble(canvas, liquid, place, random.between(1.8, 3.8));
        }
    }
}

// The froth where a fall lands.
void paintSpray(Canvas& canvas, const Land& land) {
    const Box area = land.layout.area;
    Random random(land.seed + 41);
    Path froth;
    // One try for each 6 units of area: 40000 on a map of 600 by 400. Only those in the lowest 12%
    // of a fall count, and a place without a cliff reads as 0 and drops out.
    for (int i = 0; i < area.width() * area.height() / 6; ++i) {
        const Vec2 place = area.at(random.unit(), random.unit());
        if (land.water(place) > 0 || land.downCliff(place).value_or(0) < 0.88) continue;
        froth += Path::circle(place + Vec2{0, random.between(0, 6)}, random.between(2, 5));
    }
    if (froth.contours().empty()) return;
    // The circles form one path, so the halo, the shaded underside and the bright top are each
    // painted once for the whole froth.
    canvas.soft(froth, land.climate.liquid.foam.alpha(0.8), 7);
    canvas.fill(froth.moved({0, 1.5}), mix(land.climate.liquid.shallow, land.climate.liquid.foam, 0.5));
    canvas.fill(froth, land.climate.liquid.foam);
}

}  // namespace

void paintWaters(Canvas& canvas, const Land& land) {
    canvas.texture(land.layout.area, [&](Vec2 point) { return waterColour(land, point); });
    paintFlotsam(canvas, land);
    paintSpray(canvas, land);
}

}  // namespace art::maps
