#include "maps/Stage.h"

#include <algorithm>

#include "paint/Filters.h"

namespace art::maps {

Box Stage::Standing::box() const {
    const Box bounds = sprite->bounds;
    return Box{bounds.left * scale, bounds.top * scale, bounds.right * scale, bounds.bottom * scale}.moved(place);
}

bool Stage::Standing::crowds(const Standing& other) const {
    const Vec2 gap = onGround(place - other.place, footRadius() + other.footRadius());
    if (gap.x * gap.x + gap.y * gap.y < 1) return true;
    if (!other.featured || place.y < other.box().at(0, 0.35).y) return false;
    const Box mine = box(), theirs = other.box().grown(-6);
    return mine.left < theirs.right && theirs.left < mine.right && mine.top < theirs.bottom && theirs.top < mine.bottom;
}

const Sprite& Stage::cast(const Prop& prop) {
    return sprites.emplace_back(prop, land.seed + std::ssize(sprites), land);
}

bool Stage::standsFirm(const Standing& standing) const {
    const double radius = standing.footRadius();
    return std::ranges::all_of(std::array<Vec2, 4>{{{-0.7, 0}, {0.7, 0}, {0, -0.3}, {0, 0.4}}}, [&](Vec2 side) {
        const Vec2 foot = standing.place + side * radius;
        if (standing.sprite->prop.floats) return land.water(foot) < -3;
        return land.water(foot) > 1 && std::abs(land.highland(foot)) > 4 && !land.downCliff(foot);
    });
}

bool Stage::hasRoom(const Sprite& sprite, Vec2 place, double scale) const {
    const Standing standing{&sprite, place, scale};
    const auto isClear = [&](Vec2 offset) {
        const Vec2 point = place + offset * scale;
        const bool hidesFall = land.water(point) < 0 && land.downCliff(point);
        return land.road(point) > 0 && land.slot(point) > 1 && !hidesFall;
    };
    return isClear({}) && standsFirm(standing) &&
           std::ranges::none_of(standings, [&](const Standing& other) { return standing.crowds(other); }) &&
           std::ranges::all_of(sprite.body, isClear);
}

void Stage::put(const Sprite& sprite, Vec2 place, double scale) {
    const auto depth = [](const Standing& standing) { return standing.place.y; };
    standings.insert(std::ranges::upper_bound(standings, place.y, {}, depth), {&sprite, place, scale});
}

void Stage::feature(const Sprite& sprite, Vec2 near, double reach) {
    constexpr double goldenAngle = 2.39996, density = 1.5;
    for (const double scale : {1.0, 0.85, 0.7}) {
        for (int i = 0; std::sqrt(i) * density < reach; ++i) {
            const Vec2 place = near + polar(std::sqrt(i) * density, i * goldenAngle);
            if (!hasRoom(sprite, place, scale)) continue;
            put(sprite, place, scale);
            std::ranges::find(standings, place, &Standing::place)->featured = true;
            return;
        }
    }
}

void Stage::paintShadows(Canvas& canvas) const {
    Canvas shadows(land.layout.area.grown(8), 1);
    for (const Standing& standing : standings) {
        const double width = standing.box().width(), height = standing.place.y - standing.box().top;
        const double depth = std::max(width * 0.2, standing.box().bottom - standing.place.y);
        const Vec2 middle{standing.box().centre().x + height * 0.16, standing.place.y + 1.5};
        shadows.fill(Path::ellipse(middle, width * 0.47 + height * 0.05, depth).wobbled(width * 0.03, 9),
                     land.climate.shade);
    }
    canvas.layer(Blend::multiply, 0.8, [&] { canvas.draw(blurred(shadows.picture(), 1.5)); });
}

void Stage::paintProps(Canvas& canvas) const {
    for (const Standing& standing : standings) canvas.draw(standing.sprite->picture, {standing.place, standing.scale});
}

void Stage::paintLights(Canvas& canvas) const {
    for (const Standing& standing : standings) {
        const Colour light = standing.sprite->prop.light;
        if (light.a > 0)
            canvas.glow(standing.box().at(0.5, 0.45), 18 + standing.box().height() * 0.75, light.alpha(0.33));
    }
}

}  // namespace art::maps
