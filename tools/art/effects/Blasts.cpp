/*
 * Paints the explosion, the sunbeam, the earthquake, the lightning and the critical-hit sign, and
 * enters them in the catalogue. Each painter draws one frame at a time and keeps nothing between
 * calls: sizes come from lists with a value per frame, and uneven shapes from generators with
 * chosen seeds. A fixed seed holds a shape still while it grows, and a seed taken from the frame
 * makes it flicker. Bolts, arcs and cracks share one path, from a jagged line to a tapering band.
 * Heights are negative upwards.
 */
#include "active_skills/SkillPlaces.h"
#include "base/Random.h"
#include "effect_dinoskill/MarkerHeights.h"
#include "effects/Effects.h"
#include "motifs/Strokes.h"
#include "paint/Lettering.h"

namespace art {
namespace {

using strokes::Puff;

// Puffs on a ring, uneven in the same way in every frame.
std::vector<Puff> ringOfPuffs(Vec2 centre, double spread, double size, int count) {
    // The seed is the count, so rings of the same count share their unevenness, and the
    // explosion's rings of 8, 7 and 5 differ. One more draw in the loop would shift the puffs
    // after it.
    Random random(count);
    std::vector<Puff> puffs;
    for (int puff = 0; puff < count; ++puff) {
        const Vec2 way = polar(spread * random.between(0.8, 1.1), fullTurn * puff / count - 1.3);
        const Puff main{centre + Vec2{way.x, way.y * 0.85}, size * random.between(0.65, 1.1)};
        // The side puffs reach 1.47 of the main radius outwards, 0.85 for the centre and 0.62 for
        // their own size, which makes each clump wider than it is high.
        for (const double side : {-1, 1})
            puffs.push_back(
                {main.centre + Vec2{side * 0.85, random.between(-0.1, 0.5)} * main.radius, main.radius * 0.62});
        puffs.push_back(main);
    }
    return puffs;
}

void sparks(Canvas& canvas, Vec2 centre, double distance, double length, Colour colour) {
    // The constant seed keeps each spark on its own course from frame to frame. In explosion the
    // distance goes 27, 31, 35 while the length goes 8, 6, 4, so the sparks fly out and shrink.
    Random random(4);
    for (int spark = 0; spark < 9; ++spark) {
        const Vec2 way = polar(random.between(0.8, 1.1), fullTurn * spark / 9 + random.between(-0.2, 0.2));
        canvas.fill(Path::taper({centre + way * distance, centre + way * (distance + length)}, {0.2, length * 0.3}),
                    colour);
    }
}

// A flash, a ball of fire, and then smoke that breaks up as it rises.
void explosion(Canvas& canvas, Frame frame) {
    const Vec2 centre{0, -14 - frame.index * 1.8};
    const double spread = frame.key({0, 10, 14, 17, 19, 21, 22, 23}), smoke = frame.key({0, 0, 9, 9.5, 7.5, 5, 3, 1.4}),
                 fire = frame.key({0, 9, 9, 6.5, 0, 0, 0, 0});
    if (frame.index < 3) canvas.glow(centre, 46, Colour(0xFFB43A).alpha(0.9));
    // The list below has just two sizes, so this guard must not let a third frame in.
    if (frame.index < 2) {
        const Path flash = strokes::burst(frame.key({23, 34}), 12, frame.index);
        canvas.inked(flash.moved(centre), 0xFFB02A, 1, 0xC2350F);
        canvas.fill(flash.scaled(0.68).moved(centre), 0xFFFCE0);
    }
    // A size of 0 means that the part is absent: smoke begins at index 2 and fire ends after index
    // 3. The smoke is painted first, so that the fire burns in front of it.
    if (smoke > 0)
        canvas.layer(frame.index < 5 ? 1 : 0.8, [&] {
            strokes::cloud(canvas, ringOfPuffs(centre, spread, smoke, 8), lighter(0x9A8C90, frame.phase() * 0.7),
                           lighter(0x6A5A66, frame.phase() * 0.6), 0x3A2A34);
        });
    if (fire > 0) {
        strokes::cloud(canvas, ringOfPuffs(centre, spread * 0.72, fire, 7), 0xFF9A24, 0xF2501C, 0x9A240C);
        // The pale core takes its ring from the fire's size and not from the spread, so it stays
        // in the middle: at index 2 it lies 5 out, and the orange puffs 10.
        strokes::cloud(canvas, ringOfPuffs(centre, fire * 0.55, fire * 0.62, 5), 0xFFF8C8, 0xFFDC4A, 0xFFC02E);
    }
    if (frame.index >= 2 && frame.index <= 4)
        sparks(canvas, centre, 19 + frame.index * 4, 12 - frame.index * 2, 0xFFDC4A);
}

// The game lays about six of these over one another, each at a fifth of its strength.
void sunbeam(Canvas& canvas, Frame frame) {
    // This is also the top of the picture's box in addBlasts, so change them together. The paint
    // is clear there, which hides the cut, and reaches its full colour nine tenths of the way
    // down, at -30.
    constexpr double top = -300;
    const auto shaft = [&](double halfWidth, Colour colour) {
        Path shape;
        shape.moveTo({-halfWidth * 1.1, top}).lineTo({halfWidth * 1.1, top}).lineTo({halfWidth, -3});
        // The control point rounds the foot off: with a half width of 10 it lies at 6, and the
        // curve's lowest point at 1.5.
        shape.quadTo({0, halfWidth * 0.6}, {-halfWidth, -3}).close();
        return std::pair{
            shape, Paint::linear({0, top}, {0, 0}, {{0, colour.alpha(0)}, {0.5, colour.alpha(0.5)}, {0.9, colour}})};
    };
    const double width = frame.key({7, 9, 10, 10, 9, 7});
    const auto [halo, haloPaint] = shaft(width, 0xFF9A14);
    canvas.soft(Path::ellipse({}, width + 11, 10), 0xFFA81E, 2.5);
    canvas.soft(halo, haloPaint, 1.5);
    // Painted from wide to narrow, so the palest shaft ends on top: at a width of 10 the half
    // widths are 10, 7.2 and 4.2.
    for (const auto& [shape, paint] : {shaft(width * 0.72, 0xFFD81E), shaft(width * 0.42, 0xFFFDB4)})
        canvas.fill(shape, paint);
    // The turn comes before the squash, so the star spins within a level ellipse instead of
    // tipping over.
    canvas.fill(strokes::burst(26, 10, frame.index).rotated(frame.index * 0.3).scaled(1, 0.62).moved({0, -5}),
                Paint::radial({0, -5}, 24, 0xFFFFB0, 0xFFD22E));
}

// From `from` to `to` by fits and starts.
std::vector<Vec2> jagged(Vec2 from, Vec2 to, int steps, double stray, Random& random) {
    // The two ends must differ, or the length is 0 and the sideways direction is undefined. The
    // result has steps + 1 points with both ends exact. Those between stray to alternate sides,
    // and shift by at most 0.3 of a step along the way, so they never change order.
    const Vec2 way = to - from, aside = Vec2{-way.y, way.x} / length(way);
    std::vector<Vec2> points{from};
    for (int step = 1; step < steps; ++step)
        points.push_back(mix(from, to, (step + random.between(-0.3, 0.3)) / steps) +
                         aside * (stray * random.between(0.3, 1) * (step % 2 == 0 ? 1 : -1)));
    points.push_back(to);
    return points;
}

// A sharp-cornered band along the points, which narrows from one width to the other.
Path shard(const std::vector<Vec2>& points, double fromWidth, double toWidth) {
    // Needs at least two points, with the first and last apart. One sideways direction serves the
    // whole band, which keeps its corners sharp.
    const Vec2 way = points.back() - points.front(), aside = Vec2{-way.y, way.x} / length(way);
    std::vector<Vec2> outline(points.size() * 2);
    for (std::size_t point = 0; point < points.size(); ++point) {
        const double half =
            std::lerp(fromWidth, toWidth, static_cast<double>(point) / static_cast<double>(points.size() - 1)) / 2;
        // One edge fills the outline from the front and the other from the back, so that the
        // polygon runs round without crossing itself: of four points, the first takes places 0 and
        // 7, the second 1 and 6.
        outline[point] = points[point] + aside * half;
        outline[outline.size() - 1 - point] = points[point] - aside * half;
    }
    return Path::polygon(outline);
}

void earthquake(Canvas& canvas, Frame frame) {
    constexpr int arms = 7;
    const double reach = frame.key({18, 29, 33, 33, 33, 33}), age = frame.phase();
    // The same seed each frame keeps the cracks in their directions, and only `reach` makes them
    // grow.
    Random random(11);
    Path cracks;
    for (int arm = 0; arm < arms; ++arm)
        cracks += shard(
            jagged({}, polar(reach * random.between(0.75, 1), fullTurn * arm / arms + 0.2), 4, reach * 0.11, random), 7,
            0.3);
    // Flattened after they are joined, so that the cracks lie on the ground as seen from above at
    // a slant.
    cracks = cracks.scaled(1, 0.68);
    canvas.layer(frame.key({1, 1, 1, 1, 0.7, 0.35}), [&] {
        canvas.stroke(Path::ellipse({}, 14 + 24 * age, 9 + 16 * age), Colour(0xFFF3D6).alpha(0.7 * (1 - age)),
                      4 * (1 - age));
        // A pale edge, slightly lower and painted first, shows beneath the dark cracks as a lit
        // lip.
        canvas.stroke(cracks.moved({0, 0.6}), 0xF0D6A4, 1.5);
        canvas.fill(cracks, Paint::radial({}, 26, 0x1E0F0C, 0x553018));
        for (int place = 0; place < arms; ++place) {
            // The arms start at 0.2 radians and stand 0.9 apart, so 0.65 puts the dust and stones
            // midway between them.
            const Vec2 ground = strokes::onLevelCircle(12 + 20 * age, fullTurn * place / arms + 0.65);
            const double dust = frame.key({2.5, 4, 4.4, 3.6, 2.6, 1.5}),
                         hop = frame.key({4, 12, 15, 11, 3, 0}) * (0.7 + place % 3 * 0.25);
            // Four of the seven places get dust, but a pebble hops at each, to 0.7, 0.95 or 1.2 of
            // the common height.
            if (place % 2 == 0)
                strokes::cloud(canvas, {{ground * 1.25 + Vec2{dust, 1}, dust * 0.6}, {ground * 1.25, dust * 0.85}},
                               0xF5E6C8, 0xD6BC92, 0x8A6A44);
            strokes::pebble(canvas, ground * 0.8 - Vec2{0, hop}, 1.8 + place % 3 * 0.5, 0xA88A68, place + frame.index);
        }
    });
}

void bolt(Canvas& canvas, double width, int seed) {
    Random random(seed);
    // Sixteen points run from the top of the picture's box to the origin, where the bolt strikes.
    // The forks below index into them up to 11, so fewer than 11 steps would overrun the list.
    const std::vector<Vec2> trunk = jagged({random.between(-12, 12), -252}, {}, 15, 11, random);
    const auto band = [&](double share) {
        // Seeded afresh for each band, so that the glow, the coloured bolt and the white core fork
        // at the same places and differ only in width.
        Random forks(seed);
        Path shape = shard(trunk, width * share * 1.2, width * share * 0.7);
        for (const int fork : {4, 7, 10, 11}) {
            const Vec2 end = trunk[fork] + Vec2{fork % 2 == 0 ? -26.0 : 26.0, forks.between(26, 40)};
            shape += shard(jagged(trunk[fork], end, 4, 4.5, forks), width * share * 0.45, 0.1);
        }
        return shape;
    };
    canvas.soft(band(2), Colour(0x4AA8FF).alpha(0.75), 3);
    canvas.inked(band(1), 0xFFE94A, 0.5, 0x3F7FF0);
    canvas.fill(band(0.52), 0xFFFFFF);
}

// The game enlarges this picture, so the ring that shows the strike's reach is painted smaller by as much.
void lightning(Canvas& canvas, Frame frame) {
    constexpr double reach = skillRadius / boltScale;
    const double fade = frame.key({1, 1, 1, 1, 1, 0.9, 0.7, 0.45, 0.2}),
                 ring = reach * frame.key({0.3, 0.55, 0.74, 0.86, 0.93, 0.97, 1, 1, 1});
    const double width = frame.key({4, 10, 7, 9, 5, 2.4, 0, 0, 0});
    canvas.layer(fade, [&] {
        canvas.soft(Path::ellipse({}, 12, 7), Colour(0x241428).alpha(0.7), 1.5);
        const Path wave = Path::ellipse({}, ring, ring * 0.8);
        canvas.fill(wave, Colour(0x9FDCFF).alpha(0.22));
        canvas.stroke(wave, Colour(0x3F8FF5).alpha(0.8), 3 * fade);
        canvas.stroke(wave, 0xFFFFFF, 1.3 * fade);
        Random random(frame.index);
        // Until index 4 the arcs run from near the centre to the ring; later they keep to its
        // outer part. Their seed is the frame's index, so they jump each time.
        for (int arc = 0; arc < 7; ++arc) {
            const Vec2 way = polar(ring, fullTurn * arc / 7 + frame.index);
            canvas.inked(shard(jagged(way * (frame.index < 5 ? 0.1 : 0.55), way, 5, 2.6, random), 2.4 * fade, 0.2)
                             .scaled(1, 0.8),
                         0xFFF8B0, 0.4, 0x2F58D8);
        }
    });
    // The bolt is gone from index 6 on, while the ring and its arcs fade. It is painted outside
    // their layer and wanes by its width alone.
    if (width == 0) return;
    canvas.glow({}, 38, Colour(0xCFEBFF).alpha(width / 10));
    // Whole-number halving gives seeds 3, 3, 4, 4, 5, 5, so a bolt holds its shape for two frames
    // before it jumps.
    bolt(canvas, width, 3 + frame.index / 2);
    canvas.inked(strokes::burst(5 + width * 1.4, 10, frame.index).scaled(1, 0.72),
                 Paint::radial({}, 17, {{0.5, 0xFFFFFF}, {1, 0xFFE94A}}), 0.5, 0x2F58D8);
}

// The game writes the damage in red across the middle.
void critical(Canvas& canvas, Frame /*still*/) {
    const Path flash = strokes::burst(33, 14, 5).scaled(1, 0.66);
    canvas.inked(flash, 0xFF8A1E, 1.2);
    canvas.fill(flash.scaled(0.86), Paint::radial({}, 28, 0xFFFFF0, 0xFFE23A));
    // The word stands 16 above the centre to leave the middle free for the number.
    canvas.placed({.at = {0, -16}, .turn = -0.07},
                  [&] { letter(canvas, "CRITICAL!", {}, displayStyle(12.5, 0xFFFFFF, 0xFFD84A)); });
}

}  // namespace

// Each row gives a name, the frame numbers, an offset, the box to paint in and the painter. The
// painters' lists go by a frame's place in the row and not by its number, so a row with another
// frame needs another value in them. An empty list makes a single still picture.
void addBlasts(Catalogue& catalogue) {
    addEffects(
        catalogue,
        {
            {"effect_explode_", {1, 2, 3, 4, 5, 6, 7, 8}, {0, markerHeights::blast}, {-50, -68, 50, 36}, explosion},
            {"effect_sun_tower_", {0, 1, 2, 3, 4, 5}, {0, markerHeights::sunBeam}, {-36, -300, 36, 20}, sunbeam},
            {"effect_earthquake_", {1, 3, 5, 7, 9, 10}, {}, Box::centred(88, 76), earthquake},
            {"effect_thunder_", {1, 2, 3, 4, 5, 6, 7, 8, 9}, boltOffset, {-52, -252, 52, 40}, lightning},
            {"critical", {}, {}, Box::centred(84, 60), critical},
        });
}

}  // namespace art
