/*
 * Decides where things may stand on a map and paints them with their shadows and lights. A prop is
 * cast into a sprite, and a Standing that points to it is then put down, either untested or only
 * if it has room. Candidates are tested against the land and against what already stands, so
 * whatever comes first has the right of way. The list stays sorted by y, which lets one pass paint
 * from back to front.
 */
#include "maps/Stage.h"

#include <algorithm>

#include "paint/Filters.h"

namespace art::maps {

Box Standing::box() const {
    const Box bounds = sprite->bounds;
    return Box{bounds.left * scale, bounds.top * scale, bounds.right * scale, bounds.bottom * scale}.moved(place);
}

bool Standing::crowds(const Standing& other) const {
    // The gap is measured in units of both foot radii together, so a length below 1 means that the
    // feet overlap.
    const Vec2 gap = onGround(place - other.place, footRadius() + other.footRadius());
    if (gap.x * gap.x + gap.y * gap.y < 1) return true;
    // Only what is low may stand close behind something featured, so that its outline stays clear.
    constexpr double low = 34;
    if (!other.featured || (place.y < other.place.y - 14 && box().height() < low)) return false;
    // Something whose foot is near or above the other's top cannot cover it, nor can a featured
    // newcomer that stands further back.
    if (place.y < other.box().top + 10 || (featured && place.y < other.place.y)) return false;
    const Box mine = box(), theirs = other.box().grown(-6);
    return mine.left < theirs.right && theirs.left < mine.right && mine.top < theirs.bottom && theirs.top < mine.bottom;
}

const Sprite& Stage::cast(const Prop& prop) {
    // Standings keep pointers to these sprites. A deque leaves its elements in place when it grows
    // at the end, where a vector would move them.
    return sprites.emplace_back(prop, land.seed + std::ssize(sprites), land);
}

bool Stage::standsFirm(const Standing& standing) const {
    const double radius = standing.footRadius();
    // Four points round the foot, in shares of its radius. Water is negative within a channel, so
    // a floating prop needs more than 3 of it, and others keep off the water, the falls and both
    // sides of a cliff's edge.
    return std::ranges::all_of(std::array<Vec2, 4>{{{-0.7, 0}, {0.7, 0}, {0, -0.3}, {0, 0.4}}}, [&](Vec2 side) {
        const Vec2 foot = standing.place + side * radius;
        if (standing.sprite->prop.floats) return land.water(foot) < -3;
        return land.water(foot) > 1 && std::abs(land.highland(foot)) > 4 && !land.downCliff(foot);
    });
}

bool Stage::hasRoom(const Standing& standing) const {
    const auto isClear = [&](Vec2 offset) {
        const Vec2 point = standing.place + offset * standing.scale;
        const bool hidesFall = land.water(point) < 0 && land.downCliff(point);
        return land.road(point) > 0 && land.slot(point) > 1 && !hidesFall;
    };
    // The long walk over the body comes last. It tests what the whole picture covers, so a tall
    // prop cannot hide a road behind it.
    return isClear({}) && standsFirm(standing) &&
           std::ranges::none_of(standings, [&](const Standing& other) { return standing.crowds(other); }) &&
           std::ranges::all_of(standing.sprite->body, isClear);
}

void Stage::put(const Standing& standing) {
    const auto depth = [](const Standing& other) { return other.place.y; };
    // Of two at the same y the later one goes in behind the earlier in the list, and is painted
    // over it.
    standings.insert(std::ranges::upper_bound(standings, standing.place.y, {}, depth), standing);
}

bool Stage::putIfRoom(const Standing& standing) {
    const bool fits = hasRoom(standing);
    if (fits) put(standing);
    return fits;
}

void Stage::feature(const Sprite& sprite, Vec2 near, double reach) {
    constexpr double goldenAngle = 2.39996, density = 1.5;
    for (const double scale : {1.0, 0.85, 0.7}) {
        // Places spiral outwards, so the first that fits is the nearest tried. A reach of 15 gives
        // i from 0 to 99. The full size tries them all before a smaller one starts, and if 0.7
        // fails too, nothing is put down.
        for (int i = 0; std::sqrt(i) * density < reach; ++i) {
            const Vec2 place = near + polar(std::sqrt(i) * density, i * goldenAngle);
            if (putIfRoom({&sprite, place, scale, true})) return;
        }
    }
}

void Stage::paintShadows(Canvas& canvas) const {
    // The shadows share one canvas, so that they are blurred and multiplied onto the ground as one
    // layer.
    Canvas shadows(land.layout.area.grown(8), 1);
    for (const Standing& standing : standings) {
        const double width = standing.box().width(), height = standing.place.y - standing.box().top;
        const double depth = std::max(width * 0.2, standing.box().bottom - standing.place.y);
        if (standing.sprite->prop.floats) {
            const Path ripple =
                Path::ellipse({standing.box().centre().x, standing.place.y + 1}, width * 0.54, depth + 1);
            canvas.stroke(ripple.wobbled(1, 10), land.climate.liquid.foam.alpha(0.7), 1.4);
        }
        // The shadow slides to the right with height: by 8 for something 50 high.
        const Vec2 middle{standing.box().centre().x + height * 0.16, standing.place.y + 1.5};
        shadows.fill(Path::ellipse(middle, width * 0.47 + height * 0.05, depth).wobbled(width * 0.03, 9),
                     land.climate.shade);
    }
    canvas.layer(Blend::multiply, 0.8, [&] { canvas.draw(blurred(shadows.picture(), 1.5)); });
}

void Stage::paintProps(Canvas& canvas) const {
    for (const Standing& standing : standings) canvas.draw(standing.sprite->picture, {standing.place, standing.scale});
}

void Stage::paintLights(Canvas& canvas, double strength) const {
    for (const Standing& standing : standings) {
        const Colour light = standing.sprite->prop.light;
        if (light.a > 0)
            canvas.glow(standing.box().at(0.5, 0.6), 18 + standing.box().height() * 0.75, light.alpha(strength));
    }
}

}  // namespace art::maps
