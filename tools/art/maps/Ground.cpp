#include "maps/Ground.h"

#include "base/Random.h"
#include "paint/Noise.h"

namespace art::maps {
namespace {

constexpr Colour oasisGrass = 0x9CBC50;
constexpr Colour dryGrass = 0x9C8448;
constexpr Colour magma = 0xFF7A24;

// Broad patches of the three tones, whose borders are as ragged as the ground's cover.
Colour patchwork(const Land& land, Vec2 point, double crispness) {
    const Tones& tones = land.climate.ground;
    const double lie = fractalNoise(onGround(point, 120), land.seed, 3);
    const double level = lie + fringe(land, point) * 0.016;
    const auto past = [&](double limit) { return smoothStep(limit - 0.004, limit + 0.004, level); };
    const double stepped = (past(0.35) + past(0.45) + past(0.56) + past(0.66)) / 4;
    const double tone = std::lerp(smoothStep(0.2, 0.8, lie), stepped, crispness);
    return tone < 0.5 ? mix(tones.dark, tones.middle, tone * 2) : mix(tones.middle, tones.light, tone * 2 - 1);
}

// Dunes and drifts: a bright crest, a shaded lee below it, and fine ripples on the windward side.
Colour windblown(const Land& land, Vec2 point, double ripples) {
    const Tones& tones = land.climate.ground;
    const double phase = (point.y + point.x * 0.22) / 58 + valueNoise(point / 85, land.seed + 1) * 1.5;
    const double across = phase - std::floor(phase);
    const double height = smoothStep(0.3, 0.6, valueNoise({point.x / 90, std::floor(phase + 0.5) * 3}, land.seed + 2));
    const double lee = smoothStep(0, 0.012, across) * smoothStep(0.42 * height + 0.02, 0.3 * height, across);
    const double crest = smoothStep(0.6, 1, across) + smoothStep(0.012, 0, across);
    Colour colour = mix(patchwork(land, point, 0.3), tones.light, crest * height * 0.85);
    colour = mix(colour, darker(tones.dark, 0.03), lee * height * 0.8);
    const double ripple = std::sin(phase * 62 + valueNoise(point / 13, land.seed + 3) * 5);
    const double rippled = smoothStep(0.5, 0.7, valueNoise(point / 60, land.seed + 4));
    return mix(colour, tones.dark, smoothStep(0.55, 0.85, ripple) * rippled * ripples);
}

// Plates of old lava, whose cracks still glow where it is hot below.
Colour crust(const Land& land, Vec2 point) {
    const Vec2 place = point + Vec2{1, 1} * fringe(land, point);
    const Cell plate = cellAt(onGround(place, 40), land.seed);
    const double broken = smoothStep(0.3, 0.55, valueNoise(point / 90, land.seed + 1));
    const double heat =
        std::max(smoothStep(55, 5, land.water(point)),
                 smoothStep(0.66, 0.85, valueNoise(point / 70, land.seed + 2)) * smoothStep(0, 25, land.slot(point)));
    const double gap = plate.toBorder * 40 - 0.3 - heat * 0.7, open = std::max(broken, heat);
    Colour colour = mix(patchwork(land, point, 0.5), land.climate.ground.light, plate.luck * 0.35 * open);
    const Colour bevel =
        plate.fromMiddle.y + plate.fromMiddle.x * 0.4 < 0 ? lighter(colour, 0.1) : darker(colour, 0.25);
    colour = mix(colour, bevel, inside(gap - 1.8) * open);
    colour = mix(colour, 0xB83820, smoothStep(6, 0, gap) * heat * 0.45);
    return mix(colour, mix(0x30202C, magma, heat), inside(gap) * open);
}

// Pans of clay, which the sun has baked and cracked.
Colour baked(const Land& land, Vec2 point, Colour sand) {
    constexpr double size = 17;
    const double pan = smoothStep(0.62, 0.76, valueNoise(onGround(point, 105), land.seed + 7));
    if (pan == 0) return sand;
    const Cell flake = cellAt(onGround(point, size), land.seed);
    const Colour clay = mix(sand, mix(0xE2B478, 0xF4D49C, flake.luck), pan * 0.8);
    return mix(clay, land.climate.road.dark, inside(flake.toBorder * size - 0.45) * pan * 0.7);
}

// Feet have worn the ground bare in the village and round the slots.
Colour trodden(const Land& land, Vec2 point, Colour colour) {
    const double village = land.village(point), slot = land.slot(point);
    if (std::min(village, slot) > 16) return colour;
    const double ragged = fringe(land, point) * 1.3;
    const Colour earth =
        mix(land.climate.road.dark, land.climate.road.light, valueNoise(onGround(point, 22), land.seed));
    colour = mix(colour, land.climate.ground.dark, inside(slot - 3 + ragged) * 0.45);
    return mix(colour, mix(earth, land.climate.ground.middle, 0.3), inside(village + 2 + ragged));
}

void paintTuft(Canvas& canvas, Vec2 foot, Colour colour, Random& random) {
    const double height = random.between(3.5, 6.5);
    Path blades;
    for (const double lean : {-1, 0, 1}) {
        const Vec2 root = foot + Vec2{lean * 1.4, 0};
        const Vec2 tip = root + Vec2{lean * 2.2 + random.between(-1, 1), -height * (1 - 0.25 * std::abs(lean))};
        blades += Path::polygon({root - Vec2{1, 0}, tip, root + Vec2{1, 0}});
    }
    canvas.fill(blades, colour);
}

void paintSpeck(Canvas& canvas, const Land& land, Vec2 place, Colour colour, double size) {
    if (land.climate.surface == Surface::turf) {
        canvas.fill(Path::ellipse(place + Vec2{0.5, 1.3}, size * 1.5, size), darker(land.climate.ground.dark, 0.15));
        for (int i = 0; i < 5; ++i)
            canvas.fill(Path::circle(place + polar(size * 0.8, i * 1.257), size * 0.58), colour);
        canvas.fill(Path::circle(place, size * 0.45), 0xF8B830);
    } else if (land.climate.surface == Surface::snow) {
        canvas.fill(Path::star(place, size * 2, size * 0.5, 4), colour);
    } else {
        canvas.fill(Path::ellipse(place, size * 0.9, size * 0.6), colour.alpha(0.85));
    }
}

bool isOpen(const Land& land, Vec2 point) {
    return std::min({land.road(point), land.slot(point), land.water(point) - 4, land.village(point)}) > 3 &&
           std::abs(land.highland(point)) > 5 && !land.downCliff(point - Vec2{0, 8}) && !land.downCliff(point);
}

}  // namespace

double fringe(const Land& land, Vec2 point) {
    if (land.climate.surface != Surface::turf) return (valueNoise(point / 8, land.seed + 5) - 0.5) * 3;
    return (valueNoise({point.x / 2.2, point.y / 7}, land.seed + 5) - 0.5) * 4;
}

Colour groundColour(const Land& land, Vec2 point) {
    switch (land.climate.surface) {
        case Surface::turf: return patchwork(land, point, 0.7);
        case Surface::ash: return crust(land, point);
        case Surface::snow: return windblown(land, point, 0.15);
        case Surface::sand: break;
    }
    const Colour sand = baked(land, point, windblown(land, point, 0.45));
    if (land.climate.liquid.kind != Liquid::Kind::water || land.water(point) > 40) return sand;
    const double toGrass = land.water(point) - 8 - valueNoise(point / 20, land.seed) * 18 + fringe(land, point);
    return mix(sand, oasisGrass, inside(toGrass) * 0.6 + inside(toGrass + 7) * 0.4);
}

void paintGround(Canvas& canvas, const Land& land) {
    canvas.texture(land.layout.area, [&](Vec2 point) { return trodden(land, point, groundColour(land, point)); });
}

void strewGround(Canvas& canvas, const Land& land) {
    constexpr double areaPerTry = 70;
    const Box area = land.layout.area;
    Random random(land.seed);
    for (int i = 0; i < area.width() * area.height() / areaPerTry; ++i) {
        const Vec2 place{random.between(area.left, area.right), random.between(area.top, area.bottom)};
        if (!isOpen(land, place)) continue;
        const double drift = valueNoise(place / 42, land.seed + 6);
        if (random.chance(smoothStep(0.66, 0.9, drift) * 0.6 + 0.008)) {
            const Colour colour = chosen(land.climate.specks, cellAt(place / 110, land.seed).luck);
            paintSpeck(canvas, land, place, colour, random.between(1, 1.7));
        } else if (land.climate.surface == Surface::turf && random.chance(0.7 - drift * 0.7)) {
            const Colour turf = groundColour(land, place);
            paintTuft(canvas, place, random.chance(0.6) ? mix(turf, 0x1C5040, 0.3) : mix(turf, 0xE6F590, 0.25), random);
        } else if (land.climate.surface != Surface::ash && drift < 0.25 && land.road(place) < 16 &&
                   random.chance(0.45)) {
            paintTuft(canvas, place, mix(land.climate.ground.dark, dryGrass, 0.65), random);
        }
    }
}

}  // namespace art::maps
