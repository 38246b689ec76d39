#include "maps/Cliffs.h"

#include "base/Random.h"
#include "maps/Ground.h"
#include "maps/Sprite.h"
#include "model/Render.h"

namespace art::maps {
namespace {

// Where the buttresses' tops are, just within the highlands' rim, from the back to the front.
std::vector<Vec2> buttressPlaces(const Land& land) {
    constexpr double spacing = 14.5, inset = 5;
    const Box area = land.layout.area.grown(cliffHeight);
    std::vector<Vec2> places;
    for (int row = 0; row < area.height(); ++row) {
        for (int column = 0; column < area.width(); ++column) {
            const Vec2 place{area.left + column, area.top + row};
            if (std::abs(land.highland(place) + inset) > 0.6 || land.highland.uphill(place).y < -0.5) continue;
            if (std::ranges::all_of(places, [&](Vec2 other) { return length(other - place) > spacing; })) {
                places.push_back(place);
            }
        }
    }
    return places;
}

void paintWalls(Canvas& canvas, const Land& land) {
    constexpr int shapes = 5;
    const std::vector<Vec2> places = buttressPlaces(land);
    if (places.empty()) return;
    const Prop buttress = prop(scenery::cliffFace, land.climate.stone, cliffHeight / std::cos(radians(mapPitch)));
    const std::vector<Sprite> sprites = spritesOf(std::vector(shapes, buttress), land);
    Random random(land.seed);
    for (const Vec2 place : places) canvas.draw(random.pick(sprites).picture, {place + Vec2{0, cliffHeight}});
}

Colour shadowColour(const Land& land, Vec2 point) {
    const double toShadow =
        std::min(land.highland(point - Vec2{12, cliffHeight + 6}), land.highland(point - Vec2{12, 14}));
    return land.climate.shade.alpha(smoothStep(11, 6, toShadow));
}

Colour topColour(const Land& land, Vec2 point) {
    if (land.highland(point) > 8) return Colour().alpha(0);
    const auto toRim = [&](Vec2 place) { return land.highland(place) + 1.5 + fringe(land, place) * 1.2; };
    const Tones& tones = land.climate.ground;
    const double toEdge = toRim(point), toLip = std::min(toEdge, toRim(point - Vec2{0, 3}));
    const Colour top =
        mix(groundColour(land, point + Vec2{0, 300}), lighter(tones.light, 0.1), 0.22 + inside(-toEdge - 3) * 0.5);
    const Colour lip = mix(darker(tones.dark, 0.55), darker(tones.dark, 0.08), inside(toLip));
    return mix(lip, top, inside(toEdge)).alpha(inside(toLip - 0.9));
}

// Creepers hang from a rim of turf, and icicles from one of snow.
void paintHangings(Canvas& canvas, const Land& land) {
    const Surface surface = land.climate.surface;
    Random random(land.seed);
    for (const Vec2 place : buttressPlaces(land)) {
        if (land.highland.uphill(place).y < 0.6 || random.chance(0.45)) continue;
        for (const double across : {-4, 0, 5}) {
            const Vec2 root = place + Vec2{across, 4}, tip = root + Vec2{0, random.between(10, 25)};
            if (surface == Surface::snow) {
                canvas.inked(Path::polygon({root - Vec2{3, 0}, root + Vec2{3, 0}, tip}), 0xD4F2FF, 0.5,
                             land.climate.bank);
            } else if (surface == Surface::turf && across != 0) {
                Path creeper;
                for (int leaf = 0; leaf <= 6; ++leaf)
                    creeper +=
                        Path::ellipse(mix(root, tip, leaf / 6.0) + Vec2{leaf % 2 * 2.4, 0}, 2.5 - leaf * 0.15, 1.7);
                canvas.inked(creeper, land.climate.ground.middle, 0.5, darker(land.climate.ground.dark, 0.5));
            }
        }
    }
}

}  // namespace

void paintCliffs(Canvas& canvas, const Land& land) {
    canvas.layer(Blend::multiply, 0.85,
                 [&] { canvas.texture(land.layout.area, [&](Vec2 point) { return shadowColour(land, point); }); });
    const Colour cleft = darker(land.climate.stone.rock, 0.45);
    canvas.texture(land.layout.area, [&](Vec2 point) {
        return cleft.alpha(land.downCliff(point + Vec2{0, 3}) ? 1 : 0);
    });
    paintWalls(canvas, land);
    paintHangings(canvas, land);
    canvas.texture(land.layout.area, [&](Vec2 point) { return topColour(land, point); });
}

}  // namespace art::maps
