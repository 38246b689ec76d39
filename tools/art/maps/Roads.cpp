/*
 * Paints whatever belongs to the roads, at three separate points in the making of a map. Roads
 * come first, as a texture worked out for each point from its distance to the road's edge, with
 * footprints and gravel on top. Bridges must wait until the water is painted, since they lie over
 * it. Arrows come later still, over the daylight. Prints, gravel and planks are all set out from
 * Land::alongRoads, which gives a shared stretch once, so nothing is doubled where paths meet.
 */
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
    // The more paving the climate has, the lower the bar: 0.88 at none and 0.18 at 1. Most of the
    // score is broad noise, so stones gather in patches, while each stone's luck makes the patches
    // ragged.
    if (valueNoise(stone.middle / 4.5, land.seed + 31) * 0.7 + stone.luck * 0.3 < 0.88 - land.climate.paving * 0.7)
        return dirt;
    // The stone is its cell shrunk by 0.9 on each side, which leaves a joint of 1.8, and cut to a
    // radius of 0.52 * 15 = 7.8 so that large cells lose their corners.
    const double toEdge = roundedMax(0.9 - stone.toBorder * size, (length(stone.fromMiddle) - 0.52) * size, 2);
    const Colour face = mix(land.climate.road.light, land.climate.stone.rock, 0.1 + stone.luck * 0.15);
    const Colour side = stone.fromMiddle.y > 0 ? mix(face, land.climate.bank, 0.4) : lighter(face, 0.2);
    const Colour bedded = mix(dirt, land.climate.bank, inside(toEdge - 0.7) * 0.3);
    return mix(bedded, mix(side, face, inside(toEdge + 1.3)), inside(toEdge));
}

Colour dirtColour(const Land& land, Vec2 point) {
    const Tones& tones = land.climate.road;
    const double wear = land.road(point) + (fractalNoise(onGround(point, 26), land.seed + 32, 3) - 0.5) * 17;
    // Dark along the edges, middling from 7 pixels in and light from 15.5. With neutral noise only
    // the trodden middle, at about -18.6, gets the light tone.
    const Colour dirt = mix(mix(tones.dark, tones.middle, inside(wear + 7)), tones.light, inside(wear + 15.5) * 0.75);
    if (land.climate.surface != Surface::snow && land.climate.surface != Surface::sand) return paved(land, point, dirt);
    // The wind blows snow and sand back in from the verges.
    const double toDrift =
        (0.72 - fractalNoise(onGround(point, 30), land.seed + 35, 2)) * 50 - land.road(point) * 0.8 - 9;
    // Drift gathers at the verges: at the edge of the road a noise of 0.6 gives 6 - 9 = -3, which
    // is covered, but mid-road the noise must pass about 0.84. The second share, 4 further in,
    // makes the drift's rim thinner.
    return mix(paved(land, point, dirt), land.climate.ground.middle, inside(toDrift) * 0.3 + inside(toDrift + 4) * 0.3);
}

Colour roadColour(const Land& land, Vec2 point) {
    if (land.road(point) > 8) return Colour().alpha(0);
    const Colour bank = land.climate.bank;
    // The ground's cover hangs over the edge and so narrows the road that can be seen.
    const double toEdge = land.road(point) + fringe(land, point);
    // The road lies lower than the ground, so its far bank shows, and throws a shadow.
    const double toBank = land.road(point - Vec2{1, 4}) + valueNoise({point.x / 5, point.y / 12}, land.seed) * 1.5;
    const double toShadow = land.road(point - Vec2{3.5, 7});
    Colour colour = mix(dirtColour(land, point), bank, inside(-toShadow) * 0.25);
    colour = mix(colour, bank, inside(-toBank));
    colour = mix(colour, darker(bank, 0.35), inside(-toEdge - 1.1) * 0.75);
    // Beyond the road's visible edge there is just a faint rim, 2.6 wide, lit on one side and dark
    // on the other.
    if (inside(toEdge) > 0) return colour.alpha(inside(toEdge));
    const bool facesSun = land.road.uphill(point).y + land.road.uphill(point).x * 0.5 > 0;
    return (facesSun ? lighter(land.climate.ground.light, 0.1) : land.climate.ground.dark)
        .alpha(inside(toEdge - 2.6) * 0.6);
}

// Three toes that point along +x.
Path footprint() {
    Path print = Path::ellipse({-1, 0}, 3.2, 3);
    for (const double angle : {-0.75, 0.0, 0.75}) print += Path::ellipse({5.4, 0}, 2.5, 1.35).rotated(angle);
    return print;
}

void paintFootprints(Canvas& canvas, const Land& land) {
    double side = 1;
    for (const Waypoint& step : land.alongRoads(32)) {
        // Prints are plain within 120 pixels of an entrance and fade to the patchy level of 0.22
        // to 0.42 by 260, showing new players where the herds come from.
        const double freshness = std::max(smoothStep(0.4, 0.6, valueNoise(step.at / 90, land.seed + 33)) * 0.2 + 0.22,
                                          smoothStep(260, 120, land.toEntrance(step.at)) * 0.55);
        side = -side;
        // Leaves room for the arrows: from the left edge they reach 14 + 30 + 17 = 61, and from
        // the bottom 68 + 30 + 17 = 115.
        if (land.toEntrance(step.at) < (step.runsAcross() ? 72 : 130)) continue;
        const Path print = footprint()
                               .rotated(std::atan2(step.heading.y, step.heading.x) + side * 0.12)
                               .moved(step.beside(0, side * 6));
        // The light copy peeps out below the dark print, which makes the print look pressed in.
        canvas.fill(print.moved({0.4, 0.9}), lighter(land.climate.road.light, 0.3).alpha(freshness));
        canvas.fill(print, land.climate.bank.alpha(freshness));
    }
}

void paintGravel(Canvas& canvas, const Land& land) {
    Random random(land.seed + 34);
    for (const Waypoint& step : land.alongRoads(7)) {
        const Vec2 place = step.beside(0, random.between(-roadHalfWidth, roadHalfWidth));
        // Stones within 8 pixels of the verge are nearly twice as big, as if kicked aside by the
        // traffic.
        const double size = random.between(0.7, 1.4) * (land.road(place) > -8 ? 1.9 : 1);
        const Path stone = Path::ellipse(place, size, size * 0.7);
        canvas.fill(stone.moved({0.4, 0.8}), land.climate.bank.alpha(0.7));
        canvas.fill(stone, mix(land.climate.road.light, land.climate.stone.rock, random.between(0, 0.5)));
    }
}

// The deck reaches 2 pixels past the road on either side.
constexpr double plankWidth = 8, halfSpan = roadHalfWidth + 2;

void paintDeck(Canvas& canvas, const Land& land, const std::vector<Waypoint>& planks) {
    const auto board = [](const Waypoint& plank, double slip, double halfWidth) {
        return Path::roundedPolygon(
            {plank.beside(-halfWidth, slip - halfSpan), plank.beside(halfWidth, slip - halfSpan),
             plank.beside(halfWidth, slip + halfSpan), plank.beside(-halfWidth, slip + halfSpan)},
            2);
    };
    Path deck;
    // These boards are 8.8 wide at a spacing of 8, so they overlap into one unbroken shadow. The
    // planks drawn below are 7.4 wide, which leaves gaps of 0.6.
    for (const Waypoint& plank : planks) deck += board(plank, 0, plankWidth * 0.55);
    canvas.soft(deck.moved({1, 8}), inkColour.alpha(0.35), 2);
    Random random(land.seed);
    for (const Waypoint& plank : planks) {
        const Path shape =
            board(plank, random.between(-2.5, 2.5), plankWidth / 2 - 0.3).wobbled(0.5, 14, random.below(99));
        const Colour colour = darker(land.climate.bridge, random.between(-0.08, 0.16));
        canvas.inked(shape.moved({0, 3}), darker(colour, 0.35), 0.6);
        canvas.shaded(shape, colour, 1.4, 0.5);
        // The line of grain is 14 long and ends between -6 and 20, so it stays on the plank even
        // when that has slipped by 2.5.
        const double grain = random.between(-20, 6), across = random.between(-1.5, 1.5);
        canvas.stroke(Path::line({plank.beside(across, grain), plank.beside(across, grain + 14)}), darker(colour, 0.2),
                      0.6);
    }
}

// Posts along one side, with a rope slung from each to the next.
void paintRail(Canvas& canvas, const Land& land, const std::vector<Waypoint>& planks, double side) {
    constexpr Vec2 ropeHeight{0, -7};

    const std::array posts = {planks.front().beside(0, side),
                              mix(planks.front().beside(0, side), planks.back().beside(0, side), 0.5),
                              planks.back().beside(0, side)};
    for (std::size_t i = 1; i < posts.size(); ++i) {
        // The curve bends towards a point 7 below the rope's ends, so the rope sags by half of
        // that, 3.5, at its middle. Posts are drawn afterwards and hide the knots.
        const Path rope =
            Path().moveTo(posts[i - 1] + ropeHeight).quadTo(mix(posts[i - 1], posts[i], 0.5), posts[i] + ropeHeight);
        canvas.stroke(rope, inkColour, 2.8);
        canvas.stroke(rope, 0xEBD098, 1.6);
    }
    for (const Vec2 foot : posts) {
        canvas.shaded(Path::rect({-3, -11, 3, 3}, 2).moved(foot), darker(land.climate.bridge, 0.15), 1.5, 0.7);
        canvas.fill(Path::ellipse(foot - Vec2{0, 9.5}, 2.6, 1.5), lighter(land.climate.bridge, 0.4));
    }
}

}  // namespace

void paintRoads(Canvas& canvas, const Land& land) {
    canvas.texture(land.layout.area, [&](Vec2 point) { return roadColour(land, point); });
    paintFootprints(canvas, land);
    paintGravel(canvas, land);
}

void paintBridges(Canvas& canvas, const Land& land) {
    std::vector<std::vector<Waypoint>> bridges;
    for (const Waypoint& plank : land.alongRoads(plankWidth)) {
        // Decks begin up to 11 pixels before the water. Pools hold back from roads, so it is
        // rivers that bring planks about.
        if (land.water(plank.at) > 11) continue;
        // Neighbouring planks are about 8 apart, so a gap of more than 16 means another crossing.
        // This relies on alongRoads giving its points in walking order.
        if (bridges.empty() || length(plank.at - bridges.back().back().at) > 2 * plankWidth) bridges.emplace_back();
        bridges.back().push_back(plank);
    }
    for (const auto& planks : bridges) {
        paintDeck(canvas, land, planks);
        for (const double side : {3 - halfSpan, halfSpan - 3}) paintRail(canvas, land, planks, side);
    }
}

void paintArrows(Canvas& canvas, const Land& land) {
    constexpr Colour ochre = 0xD0402A, chalk = 0xFFF4DC;
    for (const Waypoint& entrance : land.layout.entrances) {
        // Along the top and the bottom of the map they would lie under the controls, and so would they by the right
        // edge below the wave panel, where the START WAVE sign and the wave button stand. From the top they start below
        // the raspberry of the lives panel, the lowest of the panels.
        const bool byWaveButton = entrance.heading.x < 0 && entrance.at.y > 320;
        const double start = byWaveButton ? 80 : entrance.runsAcross() ? 14 : entrance.heading.y > 0 ? 56 : 68;
        for (int i = 0; i < 3; ++i) {
            const auto corner = [&](double ahead, double right) {
                return entrance.beside(start + i * 15 + ahead, right);
            };
            const Path arrow = Path::polygon(
                {corner(0, -13), corner(7, -13), corner(17, 0), corner(7, 13), corner(0, 13), corner(9, 0)});
            // The layer fades ink and paint together, through 0.85, 0.65 and 0.45, so that the
            // arrows weaken as they lead inwards.
            canvas.layer(0.85 - i * 0.2, [&] { canvas.inked(arrow.wobbled(0.7, 6, i), ochre, 1.1, chalk); });
        }
    }
}

}  // namespace art::maps
