/*
 * Lays light over a painted map in broad, soft washes. Daylight multiplies the picture by a colour
 * that leans towards the climate's shade wherever shadiness is high, then adds a glow round lava.
 * The air screens slanting beams over that and scatters motes. Noise and random draws are seeded
 * from the land, so a map comes out the same each time.
 */
#include "maps/Light.h"

#include "base/Random.h"
#include "paint/Noise.h"

namespace art::maps {
namespace {

// Light changes slowly from place to place, so few pixels will do for it.
void wash(Canvas& canvas, Blend blend, const std::function<Colour(Vec2)>& colourAt) {
    // Growing the area by 12 keeps the coarse picture's own border outside the canvas.
    Canvas coarse(canvas.area().grown(12), 0.25);
    coarse.texture(coarse.area(), colourAt);
    canvas.layer(blend, 1, [&] { canvas.draw(coarse.picture()); });
}

double shadiness(const Land& land, Vec2 point) {
    const Box area = land.layout.area;
    const Vec2 fromMiddle = point - area.centre();
    // 0 in the middle, 1 halfway along an edge and about 1.41 in a corner.
    const double outwards = std::hypot(fromMiddle.x / area.width(), fromMiddle.y / area.height()) * 2;
    const double cloud = smoothStep(0.52, 0.7, fractalNoise(onGround(point, 230), land.seed + 60, 3));
    const double offStage = smoothStep(0, 70, std::min({land.road(point), land.slot(point), land.village(point)}));
    // Roads, slots and villages keep just 0.35 of the shade, so that play stays easy to see.
    const double shade = (smoothStep(0.75, 1.45, outwards) * 0.55 + cloud * 0.25) * (0.35 + 0.65 * offStage);
    return std::min(shade + smoothStep(70, 0, land.toEntrance(point)) * 0.5, 1.0);
}

}  // namespace

void paintDaylight(Canvas& canvas, const Land& land, Colour daylight) {
    wash(canvas, Blend::multiply,
         [&](Vec2 point) { return mix(daylight, land.climate.shade, shadiness(land, point)); });
    const Liquid& liquid = land.climate.liquid;
    if (liquid.kind != Liquid::Kind::lava) return;
    wash(canvas, Blend::add, [&](Vec2 point) {
        // Strongest about the shoreline, gone 75 pixels out on land and 16 pixels into the lava.
        return liquid.shallow.alpha(std::pow(smoothStep(75, -5, land.water(point)), 2) *
                                    smoothStep(-16, 2, land.water(point)) * 0.3);
    });
}

void paintAir(Canvas& canvas, const Land& land) {
    const Air& air = land.climate.air;
    wash(canvas, Blend::screen, [&](Vec2 point) {
        const double beam = smoothStep(0.45, 0.8, valueNoise({(point.x - point.y * 0.6) / 42, 0}, land.seed + 61));
        // Beams fade away from the top left corner; at x = 768 they are gone by y = 351.
        return air.beams.alpha(air.beams.a * beam * smoothStep(620, 0, point.y + point.x * 0.35));
    });
    Random random(land.seed + 62);
    for (int i = 0; i < air.moteCount; ++i) {
        const Vec2 place{random.between(0, land.layout.area.right), random.between(0, land.layout.area.bottom)};
        // Over the road a mote could be taken for a shot.
        if (std::min(land.road(place), land.slot(place)) < 14) continue;
        const double size = random.between(0.6, 1.3);
        canvas.glow(place, size * 6, air.motes.alpha(0.5));
        canvas.fill(Path::circle(place, size), lighter(air.motes, 0.5));
    }
}

}  // namespace art::maps
