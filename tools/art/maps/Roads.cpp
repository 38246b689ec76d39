#include "maps/Roads.h"

#include "base/Random.h"
#include "maps/Ground.h"
#include "paint/Noise.h"

namespace art::maps {
namespace {

// Here and there old paving stones show through the dirt.
Colour paved(const Land& land, Vec2 point, Colour dirt) {
    constexpr double size = 15;
    const Cell stone = cellAt(onGround(point, size), land.seed + 30);
    if (valueNoise(stone.middle / 4.5, land.seed + 31) + stone.luck * 0.35 < 0.86) return dirt;
    const double toEdge = roundedMax(0.9 - stone.toBorder * size, (length(stone.fromMiddle) - 0.52) * size, 2);
    const Colour face = mix(land.climate.road.light, land.climate.stone.rock, 0.1 + stone.luck * 0.15);
    const Colour side = stone.fromMiddle.y > 0 ? mix(face, land.climate.bank, 0.4) : lighter(face, 0.2);
    const Colour bedded = mix(dirt, land.climate.bank, inside(toEdge - 0.7) * 0.3);
    return mix(bedded, mix(side, face, inside(toEdge + 1.3)), inside(toEdge));
}

Colour dirtColour(const Land& land, Vec2 point) {
    const Tones& tones = land.climate.road;
    const double wear = land.road(point) + (fractalNoise(onGround(point, 26), land.seed + 32, 3) - 0.5) * 17;
    const Colour dirt = mix(mix(tones.dark, tones.middle, inside(wear + 7)), tones.light, inside(wear + 15.5) * 0.75);
    return paved(land, point, dirt);
}

Colour roadColour(const Land& land, Vec2 point) {
    if (land.road(point) > 8) return Colour().alpha(0);
    const Colour bank = land.climate.bank;
    const double toEdge = land.road(point) + fringe(land, point);
    // The road lies lower than the ground, so its far bank shows, and throws a shadow.
    const double toBank = land.road(point - Vec2{1, 4}) + valueNoise({point.x / 5, point.y / 12}, land.seed) * 1.5;
    const double toShadow = land.road(point - Vec2{3.5, 7});
    Colour colour = mix(dirtColour(land, point), bank, inside(-toShadow) * 0.25);
    colour = mix(colour, bank, inside(-toBank));
    colour = mix(colour, darker(bank, 0.35), inside(-toEdge - 1.1) * 0.75);
    if (inside(toEdge) > 0) return colour.alpha(inside(toEdge));
    const bool facesSun = land.road.uphill(point).y + land.road.uphill(point).x * 0.5 > 0;
    return (facesSun ? lighter(land.climate.ground.light, 0.1) : land.climate.ground.dark)
        .alpha(inside(toEdge - 2.6) * 0.6);
}

// Three toes that point along +x.
Path footprint() {
    Path print = Path::ellipse({}, 2.6, 2.3);
    for (const double angle : {-0.62, 0.0, 0.62})
        print += Path::polygon({{0, -1.7}, {7.5, 0}, {0, 1.7}}).rotated(angle);
    return print;
}

void paintFootprints(Canvas& canvas, const Land& land) {
    double side = 1;
    for (const Waypoint& step : land.alongRoads(21.4)) {
        double freshness = smoothStep(0.5, 0.7, valueNoise(step.at / 90, land.seed + 33)) * 0.3;
        for (const Waypoint& entrance : land.layout.entrances) {
            freshness = std::max(freshness, smoothStep(190, 60, length(step.at - entrance.at)) * 0.65);
        }
        side = -side;
        const Path print = footprint()
                               .rotated(std::atan2(step.heading.y, step.heading.x) + side * 0.12)
                               .moved(step.beside(0, side * 6));
        canvas.fill(print.moved({0.4, 0.9}), lighter(land.climate.road.light, 0.3).alpha(freshness));
        canvas.fill(print, land.climate.bank.alpha(freshness));
    }
}

void paintGravel(Canvas& canvas, const Land& land) {
    Random random(land.seed + 34);
    for (const Waypoint& step : land.alongRoads(7)) {
        const Vec2 place = step.beside(0, random.between(-roadHalfWidth, roadHalfWidth));
        const double size = random.between(0.7, 1.4) * (land.road(place) > -8 ? 1.9 : 1);
        const Path stone = Path::ellipse(place, size, size * 0.7);
        canvas.fill(stone.moved({0.4, 0.8}), land.climate.bank.alpha(0.7));
        canvas.fill(stone, mix(land.climate.road.light, land.climate.stone.rock, random.between(0, 0.5)));
    }
}

}  // namespace

void paintRoads(Canvas& canvas, const Land& land) {
    canvas.texture(land.layout.area, [&](Vec2 point) { return roadColour(land, point); });
    paintFootprints(canvas, land);
    paintGravel(canvas, land);
}

void paintBridges(Canvas& canvas, const Land& land) {
    constexpr double plankWidth = 8, halfSpan = roadHalfWidth + 2;
    std::vector<Waypoint> planks = land.alongRoads(plankWidth);
    std::erase_if(planks, [&](const Waypoint& plank) { return land.water(plank.at) > 15; });
    const auto board = [](const Waypoint& plank, double from, double to, double halfWidth) {
        return Path::roundedPolygon({plank.beside(-halfWidth, from), plank.beside(halfWidth, from),
                                     plank.beside(halfWidth, to), plank.beside(-halfWidth, to)},
                                    2);
    };
    Path deck;
    for (const Waypoint& plank : planks) deck += board(plank, -halfSpan, halfSpan, plankWidth * 0.7);
    canvas.fill(deck.moved({2, 8}), inkColour.alpha(0.3));
    Random random(land.seed);
    for (const Waypoint& plank : planks) {
        const double slip = random.between(-2, 2);
        const Colour colour = darker(land.climate.bridge, random.between(0, 0.16));
        canvas.shaded(board(plank, slip - halfSpan, slip + halfSpan, plankWidth / 2 - 0.3), colour, 1.6, 0.7);
    }
    for (const double side : {-halfSpan + 4, halfSpan - 4}) {
        Path kerb;
        for (const Waypoint& plank : planks) kerb += board(plank, side - 2.6, side + 2.6, plankWidth * 0.8);
        if (!planks.empty()) canvas.shaded(kerb, darker(land.climate.bridge, 0.2), 1.5, 0.8);
    }
}

}  // namespace art::maps
