#include "maps/Cliffs.h"

#include "base/Random.h"
#include "maps/Ground.h"
#include "maps/Sprite.h"
#include "model/Render.h"

namespace art::maps {
namespace {

// Where the buttresses' tops are, just within the highlands' rim, from the back to the front.
std::vector<Vec2> buttressPlaces(const Land& land) {
    constexpr double spacing = 14, inset = 5;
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
    constexpr int shapes = 4;
    const std::vector<Vec2> places = buttressPlaces(land);
    if (places.empty()) return;
    const Prop buttress = prop(scenery::cliffFace, land.climate.stone, cliffHeight / std::cos(radians(mapPitch)));
    const std::vector<Sprite> sprites = spritesOf(std::vector(shapes, buttress), land);
    Random random(land.seed);
    for (const Vec2 place : places) canvas.draw(random.pick(sprites).picture, {place + Vec2{0, cliffHeight}});
}

// The cliff's shadow on the ground, and the darkness between its buttresses.
Colour backdropColour(const Land& land, Vec2 point) {
    if (land.downCliff(point + Vec2{0, 3})) return darker(land.climate.stone.rock, 0.6);
    const double toShadow =
        std::min(land.highland(point - Vec2{12, cliffHeight + 6}), land.highland(point - Vec2{12, 14}));
    return darker(land.climate.shade, 0.7).alpha(smoothStep(9, 2, toShadow) * 0.27);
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

}  // namespace

void paintCliffs(Canvas& canvas, const Land& land) {
    canvas.texture(land.layout.area, [&](Vec2 point) { return backdropColour(land, point); });
    paintWalls(canvas, land);
    canvas.texture(land.layout.area, [&](Vec2 point) { return topColour(land, point); });
}

}  // namespace art::maps
