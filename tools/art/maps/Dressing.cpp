#include "maps/Dressing.h"

#include "base/Random.h"
#include "paint/Noise.h"
#include "scenery/Relics.h"
#include "scenery/Village.h"

namespace art::maps {
namespace {

constexpr Colour firelight = 0xFFA040;

// Where a line from the gate in the given direction meets the palisade.
Vec2 onPalisade(const Land& land, const Waypoint& gate, Vec2 from, Vec2 direction) {
    Vec2 place = from;
    while (land.village(place) < 0 && length(place - gate.at) < 2 * villageHalfWidth) place = place + direction;
    return place;
}

// The posts that stand south of a road must stand further off, or their tops would hide it.
void raiseGatePosts(Stage& stage, const Land& land, const Waypoint& gate, const Sprite& post) {
    for (const double side : {-1, 1}) {
        const bool inFront = gate.beside(0, side).y > gate.at.y;
        const Vec2 place =
            onPalisade(land, gate, gate.beside(0, side * (roadHalfWidth + (inFront ? 34 : 6))), -gate.heading);
        stage.put(post, place + gate.heading * 3);
    }
}

void raisePalisade(Stage& stage, const Land& land, const Waypoint& gate) {
    constexpr double spacing = 6.5;
    const std::array stakes = {&stage.cast(prop(scenery::stake)), &stage.cast(prop(scenery::stake))};
    Random random(land.seed);
    Vec2 last;
    for (int degrees = -100; degrees <= 100; ++degrees) {
        const Vec2 direction = polar(1, std::atan2(-gate.heading.y, -gate.heading.x) + radians(degrees));
        const Vec2 place = onPalisade(land, gate, gate.at, direction);
        const bool inTheWay = std::min({land.road(place), land.road(place - Vec2{0, 26}), land.slot(place) + 6}) < 9;
        if (inTheWay || land.village(place) < 0 || length(place - last) < spacing) continue;
        stage.put(*random.pick(stakes), place);
        last = place;
    }
}

// From 0 in the thick of the play to 1 far from it.
double remoteness(const Land& land, Vec2 place) {
    const Box area = land.layout.area;
    const double toEdge =
        std::min({place.x - area.left, area.right - place.x, place.y - area.top - 30, area.bottom - place.y});
    return smoothStep(10, 90, std::min(land.road(place), land.slot(place))) * 0.45 + smoothStep(130, 0, toEdge) * 0.55;
}

// Above 0 where woods grow.
double woodiness(const Land& land, Vec2 place) {
    const double clumping = (valueNoise(place / 85, land.seed + 50) - 0.5) * 1.1;
    return remoteness(land, place) + clumping + land.climate.wooded - 1.15;
}

void scatter(Stage& stage, const Land& land, const std::vector<Prop>& props, int tries,
             const std::function<double(Vec2)>& likelihood) {
    std::vector<const Sprite*> sprites(props.size());
    std::ranges::transform(props, sprites.begin(), [&](const Prop& prop) { return &stage.cast(prop); });
    // What stands just below the picture still reaches into it.
    Box area = land.layout.area.grown(14);
    area.bottom += 34;
    Random random(land.seed + tries);
    for (int i = 0; i < tries; ++i) {
        const Vec2 place{random.between(area.left, area.right), random.between(area.top, area.bottom)};
        if (!random.chance(likelihood(place))) continue;
        const Sprite& sprite = *random.pick(sprites);
        const double scale = random.between(0.8, 1);
        const bool sparesVillage =
            std::min(land.village(place), land.village(place + Vec2{0, sprite.bounds.top * 0.7})) >
            sprite.bounds.width() * 0.3;
        if (sparesVillage && stage.hasRoom(sprite, place, scale)) stage.put(sprite, place, scale);
    }
}

}  // namespace

void buildVillages(Stage& stage, const Land& land) {
    const Sprite& post = stage.cast(prop(scenery::gatePost()).sized(0.9).shining(firelight));
    const Sprite& dwelling = stage.cast(land.climate.dwelling.sized(0.95));
    const Sprite& hoard = stage.cast(prop(scenery::berryHoard));
    const Sprite& basket = stage.cast(prop(scenery::berryBasket).sized(0.85));
    const Sprite& fire = stage.cast(prop(scenery::campfire).sized(0.8).shining(firelight));
    for (const Waypoint& gate : land.layout.gates) {
        raiseGatePosts(stage, land, gate, post);
        raisePalisade(stage, land, gate);
        const double depth = gate.heading.y == 0 ? 0 : -42;
        stage.feature(hoard, gate.beside(depth - 28, depth == 0 ? -40 : -56), 20);
        stage.feature(dwelling, gate.beside(depth - 20, depth == 0 ? -74 : 66), 24);
        stage.feature(dwelling, gate.beside(depth - 12, depth == 0 ? 92 : -86), 20);
        stage.feature(basket, gate.beside(depth - 42, 48), 16);
        stage.feature(fire, gate.beside(depth - 40, 76), 16);
    }
}

void markEntrances(Stage& stage, const Land& land) {
    const Sprite& pole = stage.cast(prop(scenery::warningPole()));
    const Sprite& crag = stage.cast(prop(scenery::crag, land.climate.stone).sized(0.9));
    const Sprite& tusk = stage.cast(prop(scenery::tusk()).sized(0.7));
    for (const Waypoint& entrance : land.layout.entrances) {
        // The taller marks go on whichever side of the road is further back.
        const double back = entrance.heading.x < 0 ? 1 : -1, ahead = entrance.heading.y == 0 ? 0 : 40;
        stage.feature(pole, entrance.beside(ahead + 44, back * (roadHalfWidth + 8)), 22);
        stage.feature(crag, entrance.beside(ahead + 6, back * (roadHalfWidth + 14)), 24);
        stage.feature(tusk, entrance.beside(ahead + 34, -back * (roadHalfWidth + 26)), 20);
        stage.feature(crag, entrance.beside(ahead + 2, -back * (roadHalfWidth + 44)), 24);
    }
}

void plantWilds(Stage& stage, const Land& land) {
    const Climate& climate = land.climate;
    if (climate.liquid.kind != Liquid::Kind::tar) {
        scatter(stage, land, climate.waterside, 2400, [&](Vec2 place) {
            return land.water(place) < 13 && land.water(place - Vec2{0, 30}) > -12
                       ? valueNoise(place / 40, land.seed) * 0.9
                       : 0;
        });
    }
    scatter(stage, land, climate.trees, 2600, [&](Vec2 place) {
        const bool hidesView = land.water(place - Vec2{0, 34}) < 6 || land.downCliff(place - Vec2{0, 26});
        return hidesView ? 0 : smoothStep(0, 0.35, woodiness(land, place));
    });
    scatter(stage, land, climate.undergrowth, 1500,
            [&](Vec2 place) { return smoothStep(-0.35, 0.15, woodiness(land, place)) * 0.6 + 0.05; });
    scatter(stage, land, climate.litter, 900,
            [&](Vec2 place) { return smoothStep(0.4, 0.8, valueNoise(place / 50, land.seed + 51)) * 0.6 + 0.06; });
}

}  // namespace art::maps
