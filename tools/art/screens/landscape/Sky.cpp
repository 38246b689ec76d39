/*
 * Builds air and light from gradients, glows and soft shapes laid on a canvas. Clouds and smoke
 * share one path: `billow` makes an outline of random puffs, and `paintVapour` shades it. The
 * random choices start from fixed or passed seeds, so the same arguments give the same picture
 * again. The painters keep no state between calls, so what covers what depends on the caller's
 * order.
 */
#include "screens/landscape/Sky.h"

#include <numbers>

#include "base/Random.h"
#include "screens/Screen.h"

namespace art {
namespace {

using std::numbers::pi;

// A round puff with smaller ones budding from it.
Path billow(Vec2 centre, double radius, Random& random) {
    // The body is flattened to 0.85 of its radius, while a bud reaches at least 0.62 + 0.34 =
    // 0.96, so buds break the outline above and below.
    Path shape = Path::ellipse(centre, radius, radius * 0.85);
    for (double angle = random.unit(); angle < 2 * pi;) {
        shape += Path::circle(centre + polar(radius * 0.62, angle), radius * random.between(0.34, 0.54));
        angle += random.between(0.7, 1.2);
    }
    return shape;
}

// Vapour is brightest on top, and sinks into its own shade below and to the right.
void paintVapour(Canvas& canvas, const Path& shape, double puffRadius, Tones tones) {
    const Box box = shape.bounds();
    canvas.fill(shape, Paint::vertical(box.top + box.height() * 0.15, box.bottom, tones.lit, tones.shade));
    canvas.rim(shape, Vec2{-0.4, -0.3} * puffRadius, tones.shade.alpha(0.7));
}

}  // namespace

void paintSky(Canvas& canvas, Colour zenith, Colour middle, Colour horizon, double horizonY) {
    canvas.cover(Paint::linear({0, 0}, {0, horizonY}, {{0, zenith}, {0.55, middle}, {1, horizon}}));
}

void paintSun(Canvas& canvas, Vec2 centre, double radius, Colour halo) {
    canvas.glow(centre, radius * 8, halo.alpha(0.4));
    // The wider ring goes first and the two add up: inside the smaller one they cover 1 - 0.82 *
    // 0.82, about 0.33.
    for (const double ring : {2.1, 1.5})
        canvas.fill(Path::circle(centre, radius * ring), lighter(halo, 0.6).alpha(0.18));
    canvas.fill(Path::circle(centre, radius), 0xFFFFF2);
}

void paintRays(Canvas& canvas, Vec2 centre, double reach, Colour colour) {
    constexpr int beamCount = 16;
    Random random(3);
    Path beams;
    for (int beam = 0; beam < beamCount; ++beam) {
        // Beams stand 2 * pi / 16 = 0.39 apart and are at most 0.24 wide, so they do not overlap.
        const double angle = 2 * pi * beam / beamCount + 0.1, spread = random.between(0.05, 0.12);
        beams += Path::polygon({centre, centre + polar(reach, angle - spread), centre + polar(reach, angle + spread)});
    }
    canvas.fill(beams, Paint::radial(centre, reach, colour, colour.alpha(0)));
}

void paintCloud(Canvas& canvas, Vec2 foot, double width, Tones tones, int seed) {
    Random random(seed);
    const auto paintRow = [&](int count, double span, double lift, double size) {
        Path row;
        for (int puff = 0; puff < count; ++puff) {
            const double along = (puff + random.between(0.3, 0.7)) / count, swell = std::sin(along * pi);
            const double radius = width * size * (0.35 + 0.65 * swell) * random.between(0.8, 1.2);
            row += billow(foot + Vec2{(along - 0.5) * span, -lift * swell * swell} * width, radius, random);
        }
        paintVapour(canvas, row, width * size, tones);
    };
    // The clip cuts the puffs off at the foot to make the flat base. The taper below is drawn
    // outside it, to cover the cut edge.
    canvas.clipped(Path::rect({foot.x - width, foot.y - width, foot.x + width, foot.y}), [&] {
        paintRow(6, 0.72, 0.16, 0.135);
        paintRow(9, 1.05, 0.035, 0.09);
    });
    const Vec2 reach{width * 0.64, 0};
    canvas.fill(Path::taper({foot - reach, foot, foot + reach}, {0, width * 0.045, 0}),
                mix(tones.shade, tones.lit, 0.35));
}

void paintSmoke(Canvas& canvas, Vec2 source, Vec2 end, double endRadius, Tones tones) {
    constexpr int billowCount = 24;
    Random random(8);
    for (int puff = billowCount; puff > 0; --puff) {
        // The 1.0 keeps the division from being done in integers. Halfway, at puff 12, age is
        // 0.38: the smoke has gone 38% of the way in y but only 14% in x, so it rises first and
        // then bends.
        const double age = std::pow(1.0 * puff / billowCount, 1.4);
        const double radius = endRadius * (0.18 + 0.82 * age) * random.between(0.6, 1);
        const Vec2 centre{std::lerp(source.x, end.x, age * age), std::lerp(source.y, end.y, age)};
        paintVapour(canvas, billow(centre + polar(radius * 0.85, puff * 2.4), radius, random), radius, tones);
    }
}

void paintMist(Canvas& canvas, double y, double thickness, Colour colour) {
    const Colour clear = colour.alpha(0);
    canvas.cover(Paint::linear({0, y - thickness}, {0, y + thickness}, {{0, clear}, {0.5, colour}, {1, clear}}));
}

void paintMotes(Canvas& canvas, Box area, int count, double radius, Colour colour) {
    // The count is also the seed, so changing it moves all the motes.
    Random random(count);
    for (int mote = 0; mote < count; ++mote) {
        const Vec2 centre = area.at(random.unit(), random.unit());
        const double size = radius * random.between(0.35, 1);
        canvas.glow(centre, size * 5, colour.alpha(0.35 * colour.a));
        canvas.fill(Path::circle(centre, size), lighter(colour, 0.5));
    }
}

void paintVignette(Canvas& canvas, Colour colour) {
    canvas.layer(Blend::multiply, 1, [&] {
        // Nothing darkens within 0.6 * 480 = 288 of the screen's centre.
        canvas.cover(Paint::radial(screenArea.centre(), 480, {{0.6, colour.alpha(0)}, {1, colour}}));
    });
}

}  // namespace art
