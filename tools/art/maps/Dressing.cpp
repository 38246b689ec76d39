#include "maps/Dressing.h"

#include <algorithm>
#include <span>

#include "base/Random.h"
#include "paint/Noise.h"
#include "scenery/Relics.h"
#include "scenery/Village.h"

namespace art::maps {
namespace {

constexpr Colour firelight = 0xFFA040;

// Where a line from a point within the village meets the palisade.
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
        stage.put({&post, place + (gate.runsAcross() ? Vec2{3, 0} : Vec2{0, 5})});
    }
}

// Where two villages have grown into one, both gates look out on the stretch of palisade between them, which is
// raised only once: a stake goes up only where none stands yet.
void raisePalisade(Stage& stage, const Land& land, const Waypoint& gate, std::vector<Vec2>& raised) {
    constexpr double spacing = 6.5;
    const std::array stakes = {&stage.cast(prop(scenery::stake)), &stage.cast(prop(scenery::stake))};
    Random random(land.seed);
    for (int degrees = -100; degrees <= 100; ++degrees) {
        const Vec2 direction = polar(1, std::atan2(-gate.heading.y, -gate.heading.x) + radians(degrees));
        const Vec2 place = onPalisade(land, gate, gate.at, direction);
        const bool inTheWay = std::min({land.road(place), land.road(place - Vec2{0, 26}), land.slot(place) + 6}) < 9;
        const bool standing = std::ranges::any_of(raised, [&](Vec2 stake) { return length(place - stake) < spacing; });
        if (inTheWay || land.village(place) < 0 || standing) continue;
        stage.put({random.pick(stakes), place});
        raised.push_back(place);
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

// One sowing of props over the whole map.
struct Sowing {
    std::vector<Prop> props;
    int tries = 0;
    std::function<double(Vec2)> likelihood;
    // Each stands at its full size or down to this share of it.
    double leastScale = 0.8;
};

// Like grows beside like.
const Sprite* pickForGrove(const std::vector<const Sprite*>& sprites, Vec2 place, int seed, Random& random) {
    return chosen(sprites, random.chance(0.55) ? cellAt(place / 100, seed).luck : random.unit());
}

void sow(Stage& stage, const Land& land, const Sowing& sowing) {
    std::vector<const Sprite*> sprites(sowing.props.size());
    std::ranges::transform(sowing.props, sprites.begin(), [&](const Prop& prop) { return &stage.cast(prop); });
    // What stands just below the picture still reaches into it.
    Box area = land.layout.area.grown(14);
    area.bottom += 40;
    Random random(land.seed + sowing.tries);
    for (int i = 0; i < sowing.tries; ++i) {
        const Vec2 place{random.between(area.left, area.right), random.between(area.top, area.bottom)};
        if (!random.chance(sowing.likelihood(place))) continue;
        const Standing standing{pickForGrove(sprites, place, land.seed, random), place,
                                random.between(sowing.leastScale, 1)};
        const double toVillage = std::min(land.village(place), land.village(standing.box().at(0.5, 0.3)));
        if (toVillage > standing.footRadius()) stage.putIfRoom(standing);
    }
}

void plantWaterside(Stage& stage, const Land& land) {
    if (land.climate.liquid.kind == Liquid::Kind::tar) return;
    const auto onShore = [&](Vec2 place) {
        return land.water(place) < 16 && land.water(place - Vec2{0, 26}) > -14 ? 0.9 : 0;
    };
    const auto inShallows = [&](Vec2 place) {
        return land.water(place) > -20 && land.water(place) < -9 && !land.downCliff(place) ? 0.5 : 0;
    };
    sow(stage, land, {land.climate.waterside, 2400, onShore});
    sow(stage, land, {{prop(scenery::boulder, land.climate.stone).sized(0.62).afloat()}, 260, inShallows, 0.6});
}

void plantWoods(Stage& stage, const Land& land) {
    constexpr double tallest = 1.25;
    std::vector<Prop> trees = land.climate.trees;
    for (Prop& tree : trees) tree.scale *= tallest;
    const auto inWoods = [&](Vec2 place) {
        const auto hidesView = [&](double height) {
            return land.water(place - Vec2{0, height}) < 4 || land.downCliff(place - Vec2{0, height});
        };
        return hidesView(20) || hidesView(48) ? 0 : smoothStep(0, 0.35, woodiness(land, place));
    };
    sow(stage, land, {trees, static_cast<int>(3600 * std::pow(land.climate.wooded, 1.5)), inWoods, 0.68});
}

}  // namespace

void buildVillages(Stage& stage, const Land& land) {
    constexpr double reach = 20;
    const Sprite& post = stage.cast(prop(scenery::gatePost()).sized(0.9).shining(firelight));
    const Sprite& dwelling = stage.cast(land.climate.dwelling.sized(0.95));
    const Sprite& hoard = stage.cast(prop(scenery::berryHoard));
    const Sprite& basket = stage.cast(prop(scenery::berryBasket).sized(0.85));
    const Sprite& fire = stage.cast(prop(scenery::campfire).sized(0.8).shining(firelight));
    // Each place is measured from where the road leaves the map.
    using Plan = std::vector<std::pair<const Sprite*, Vec2>>;
    const Plan atRightEdge = {{&hoard, {-28, -40}},
                              {&dwelling, {-20, -74}},
                              {&dwelling, {-12, 92}},
                              {&basket, {-42, 48}},
                              {&fire, {-40, 76}}};
    const Plan atTopEdge = {
        {&hoard, {-56, 68}}, {&dwelling, {66, 58}}, {&dwelling, {-82, 42}}, {&basket, {42, 76}}, {&fire, {-44, 30}}};
    std::vector<Vec2> stakes;
    for (const Waypoint& gate : land.layout.gates) {
        raiseGatePosts(stage, land, gate, post);
        raisePalisade(stage, land, gate, stakes);
    }
    // Between two gates close together the plans of both fall on the same ground; there the first keeps its place.
    constexpr double apart = 56;
    std::vector<Vec2> planned;
    for (const Waypoint& gate : land.layout.gates) {
        const std::size_t earlier = planned.size();
        for (const auto& [sprite, offset] : gate.runsAcross() ? atRightEdge : atTopEdge) {
            const Vec2 place = gate.at + offset;
            const auto others = std::span(planned).first(earlier);
            if (std::ranges::any_of(others, [&](Vec2 other) { return length(place - other) < apart; })) continue;
            planned.push_back(place);
            stage.feature(*sprite, place, reach);
        }
    }
}

void markEntrances(Stage& stage, const Land& land) {
    const Sprite& pole = stage.cast(prop(scenery::warningPole()));
    const Sprite& crag = stage.cast(prop(scenery::crag, land.climate.stone).sized(0.9));
    const Sprite& tusk = stage.cast(prop(scenery::tusk()).sized(0.7));
    for (const Waypoint& entrance : land.layout.entrances) {
        // The taller marks go on whichever side of the road is further back, and from the top they go low enough to
        // stand clear of the panels there.
        const double back = entrance.heading.x < 0 ? 1 : -1;
        const double ahead = entrance.runsAcross() ? 0 : entrance.heading.y > 0 ? 62 : 40;
        stage.feature(pole, entrance.beside(ahead + 44, back * (roadHalfWidth + 8)), 22);
        stage.feature(crag, entrance.beside(ahead + 6, back * (roadHalfWidth + 14)), 24);
        stage.feature(tusk, entrance.beside(ahead + 34, -back * (roadHalfWidth + 26)), 20);
        stage.feature(crag, entrance.beside(ahead + 2, -back * (roadHalfWidth + 44)), 24);
    }
}

void plantWilds(Stage& stage, const Land& land) {
    const auto nearWoods = [&](Vec2 place) { return smoothStep(-0.35, 0.15, woodiness(land, place)) * 0.5 + 0.05; };
    const auto inClumps = [&](Vec2 place) {
        return smoothStep(0.5, 0.8, valueNoise(place / 50, land.seed + 51)) * 0.7 + 0.03;
    };
    plantWaterside(stage, land);
    plantWoods(stage, land);
    sow(stage, land, {land.climate.undergrowth, 1400, nearWoods, 0.7});
    sow(stage, land, {land.climate.litter, 900, inClumps});
}

}  // namespace art::maps
