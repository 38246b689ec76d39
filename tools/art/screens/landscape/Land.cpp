/*
 * Paints the ground and mountains of a landscape. Mountains are designed in a unit space, with the
 * summit at (0, 0) and the foot at y = 1. fittedTo stretches them to their place, and the lit
 * ground, folds and shadow are painted inside a clip of the outline. A Hill keeps its skyline as a
 * list of points, which serves both for painting it and for standing plants on it through
 * heightAt. Trails, ribbons and lakes are laid out from above and then flattened. Seeds come from
 * the arguments, so the same arguments give the same picture.
 */
#include "screens/landscape/Land.h"

#include <algorithm>

#include "base/Random.h"
#include "screens/Screen.h"

namespace art {
namespace {

// How far hills run past the screen's edges, which keeps their ends and the wobble there out of
// sight.
constexpr double overhang = 30;

// Stretches a shape drawn with the summit at (0, 0) and the foot from (-1, 1) to (1, 1) over the mountain.
Path fittedTo(Mount mount, const Path& shape) {
    // With a half width of 200, a height of 150 and the summit at (300, 100), the foot point (-1,
    // 1) lands on (100, 250). Callers wobble after this step, so that the wobble is not stretched
    // with the shape.
    return shape.scaled(mount.halfWidth, mount.height).moved(mount.summit);
}

Random chanceFor(Mount mount) {
    // Only the summit's x and the height count, so mountains that differ in nothing but their half
    // width or summit y share their draws.
    return Random(static_cast<std::uint64_t>(std::abs(mount.summit.x * 7 + mount.height)));
}

// A jagged line that runs down from the summit to `footX`.
std::vector<Vec2> ridgeLine(double footX, double jag, Random& random) {
    constexpr int steps = 7;
    std::vector<Vec2> points;
    for (int step = 1; step <= steps; ++step) {
        const double down = 1.0 * step / steps, side = step % 2 == 0 ? 1 : -1;
        // The line zigzags, as odd steps are pushed left and even ones right. The power above 1
        // keeps it near the middle at first: for a foot at -1, the first step is at about -0.107
        // before the push, at a depth of 0.143. The summit itself is not in the list.
        points.push_back({footX * std::pow(down, 1.15) + side * jag * random.between(0.2, 1), down});
    }
    return points;
}

// The face of a mountain between two ridges.
Path faceBetween(std::vector<Vec2> left, const std::vector<Vec2>& right) {
    // Both ridges run downwards, so the right one is added in reverse to lead back up. The summit
    // then closes the outline.
    left.insert(left.end(), right.rbegin(), right.rend());
    left.push_back({0, 0});
    return Path::polygon(left);
}

Path gullies(Random& random, double fromX, double toX, int count) {
    Path all;
    for (int gully = 0; gully < count; ++gully) {
        // Each gully has its own slot between the two sides, so they spread over the face however
        // the draws fall.
        const double lean = std::lerp(fromX, toX, (gully + random.unit()) / count), top = random.between(0.2, 0.55);
        // Gullies radiate from the summit. A lean of -0.5 and a top of 0.4 start one at (-0.2,
        // 0.4) and end it at about (-0.47, 0.85).
        const Vec2 start{lean * top, top}, end = Vec2{lean * 1.1, 1} * (top + 0.45), knee = mix(start, end, 0.55);
        all += Path::polygon({start, knee + Vec2{0.07, 0}, end, knee - Vec2{0.02, 0.05}});
    }
    return all;
}

Path snowCap(Random& random) {
    // The upper edge lies above the summit and wider than the teeth, so the cap covers the whole
    // peak. From there the hem runs from left to right.
    std::vector<Vec2> hem{{1, -0.1}, {-1, -0.1}};
    for (int tooth = -6; tooth <= 6; ++tooth) {
        // Even teeth end near 0.4 and odd ones near 0.52. Comparing the remainder with 0 also
        // works for negative teeth, where an odd one gives -1.
        hem.push_back({tooth * 0.09, (tooth % 2 == 0 ? 0.4 : 0.52) + random.between(-0.06, 0.08)});
    }
    return Path::polygon(hem);
}

void paintLavaFlows(Canvas& canvas, Mount mount) {
    Path flows = fittedTo(mount, Path::ellipse({0, 0}, 0.18, 0.045));
    for (const Vec2 end : {Vec2{-0.36, 0.62}, Vec2{-0.06, 0.36}, Vec2{0.1, 0.85}, Vec2{0.34, 0.5}}) {
        const Path flow = Path::taper({{end.x * 0.3, 0}, {end.x * 0.5, end.y * 0.45}, end}, {0.07, 0.03, 0.035, 0});
        flows += fittedTo(mount, flow).wobbled(mount.halfWidth * 0.025, mount.height * 0.13);
    }
    // The soft glow goes under the sharp streams, so that it shows only round their edges.
    canvas.soft(flows, 0xFF4A14, mount.halfWidth * 0.04);
    canvas.fill(flows, Paint::vertical(mount.summit.y, mount.summit.y + mount.height * 0.6, 0xFFE45A, 0xFF5E1E));
}

void paintGlints(Canvas& canvas, Box area, int count, Colour colour) {
    Random random(count);
    for (int glint = 0; glint < count; ++glint) {
        // Glints lower in the area are larger, as they are nearer. Sizes run from 1 to 16.5, and
        // the height is a fifth of the width.
        const double nearness = random.unit(), size = (2 + 9 * nearness) * random.between(0.5, 1.5);
        canvas.fill(Path::ellipse(area.at(random.unit(), nearness), size, size * 0.2), colour);
    }
}

}  // namespace

void paintPeak(Canvas& canvas, Mount mount, Tones rock, const std::optional<Tones>& snow) {
    Random random = chanceFor(mount);
    const auto left = ridgeLine(-1, 0.045, random), right = ridgeLine(1, 0.045, random);
    const Path body = fittedTo(mount, faceBetween(left, right));
    // The shadow shares the right ridge with the body, so the two meet exactly along that flank.
    // Its other edge is a ridge of its own, just right of the middle.
    const Path shadowSide = fittedTo(mount, faceBetween(ridgeLine(0.15, 0.1, random), right));
    const Path folds = fittedTo(mount, gullies(random, -0.8, -0.1, 3));
    const Path spurs = fittedTo(mount, gullies(random, 0.3, 0.8, 2));
    // Rock and snow are painted with the same folds and shadow, so the relief runs on unbroken
    // under the snow line.
    const auto paintFaces = [&](Tones tones) {
        canvas.cover(tones.lit);
        canvas.fill(folds, mix(tones.lit, tones.shade, 0.6));
        canvas.fill(shadowSide, tones.shade);
        canvas.fill(spurs, mix(tones.lit, tones.shade, 0.65));
    };
    canvas.clipped(body, [&] {
        paintFaces(rock);
        // The cap makes its draws after all the others, so a peak keeps the same rock with or
        // without snow.
        if (snow) canvas.clipped(fittedTo(mount, snowCap(random)), [&] { paintFaces(*snow); });
    });
}

void paintVolcano(Canvas& canvas, Mount mount, Tones rock) {
    Random random = chanceFor(mount);
    const Path outline = Path::blob({{-1.15, 1},
                                     {-1.15, 1},
                                     {-0.52, 0.56},
                                     {-0.17, 0},
                                     {-0.17, 0},
                                     {0, 0.015},
                                     {0.16, -0.01},
                                     {0.16, -0.01},
                                     {0.5, 0.54},
                                     {1.15, 1},
                                     {1.15, 1}});
    const Path cone = fittedTo(mount, outline).wobbled(mount.halfWidth * 0.02, mount.halfWidth * 0.12);
    // The glow comes before the cone, which then covers its lower part and leaves the light above
    // the crater.
    canvas.glow(mount.summit, mount.halfWidth * 0.7, Colour(0xFF7A1E).alpha(0.7));
    canvas.clipped(cone, [&] {
        canvas.cover(rock.lit);
        canvas.fill(fittedTo(mount, gullies(random, -1, 0, 5)), mix(rock.lit, rock.shade, 0.6));
        // The right edge is a plain line beyond the cone's own flank, and the clip trims it.
        canvas.fill(fittedTo(mount, faceBetween(ridgeLine(0.25, 0.07, random), {{0.3, -0.1}, {1.3, 1}})), rock.shade);
        canvas.fill(fittedTo(mount, gullies(random, 0.4, 1, 3)), mix(rock.lit, rock.shade, 0.65));
        // Lava is painted last, over the gullies and the shadow, and within the clip it cannot run
        // outside the cone.
        paintLavaFlows(canvas, mount);
    });
}

void paintMesa(Canvas& canvas, Mount mount, Tones rock) {
    Random random = chanceFor(mount);
    const Path outline = Path::polygon({{-1.35, 1},
                                        {-0.72, 0.62},
                                        {-0.66, 0.3},
                                        {-0.58, 0.27},
                                        {-0.56, 0.03},
                                        {-0.45, 0},
                                        {0.42, 0},
                                        {0.54, 0.05},
                                        {0.57, 0.36},
                                        {0.66, 0.4},
                                        {0.7, 0.64},
                                        {1.35, 1}});
    const Path body = fittedTo(mount, outline).wobbled(2, 14);
    canvas.clipped(body, [&] {
        canvas.cover(rock.lit);
        // The shadow and the strata reach out to 1.4, past the foot at 1.35, so no lit strip is
        // left at the edge before the clip.
        const Path shadowSide =
            Path::polygon({{0.2, 0}, {0.14, 0.3}, {0.28, 0.36}, {0.22, 0.62}, {0.5, 1}, {1.4, 1}, {1.4, 0}});
        canvas.fill(fittedTo(mount, shadowSide), rock.shade);
        for (const double down : {0.1, 0.27, 0.42, 0.6}) {
            const Path stratum = Path::rect({-1.4, down, 1.4, down + random.between(0.03, 0.08)});
            canvas.fill(fittedTo(mount, stratum).wobbled(2, 30), darker(rock.shade, 0.15).alpha(0.25));
        }
        canvas.rim(body, {1, 3}, lighter(rock.lit, 0.45));
    });
}

// Spreads the heights evenly over the screen and its overhang and runs a curve through them. Five
// heights stand 207 apart, at x = -30, 177, 384, 591 and 798. At least two are needed, as the step
// divides by one less than their number. Heights are screen y values, so a smaller one is a higher
// crest.
Hill::Hill(const std::vector<double>& heights) {
    const double step = (screenArea.width() + 2 * overhang) / static_cast<double>(heights.size() - 1);
    std::vector<Vec2> points;
    points.reserve(heights.size());
    for (const double height : heights)
        points.push_back({step * static_cast<double>(points.size()) - overhang, height});
    skyline = Path::curve(points).contours().front().points;
}

double Hill::heightAt(double x) const {
    // Gives the y of the nearest skyline point without blending between neighbours. An x beyond
    // either end gets the height of that end.
    return std::ranges::min(skyline, {}, [x](Vec2 point) { return std::abs(point.x - x); }).y;
}

void Hill::paint(Canvas& canvas, Tones ground) const {
    const Box area = screenArea.grown(overhang);
    const Path body = Path::line(skyline).lineTo(area.at(1, 1)).lineTo(area.at(0, 1)).close();
    const double top = body.bounds().top;
    // The land beyond dips into shade before this crest hides it.
    canvas.soft(body.moved({0, -7}), ground.shade.alpha(0.7), 7);
    // The ground reaches its full shade 190 below the highest point, or at the bottom of the area
    // if that comes sooner.
    canvas.fill(body, Paint::vertical(top, std::min(top + 190, area.bottom), ground.lit, ground.shade));
    canvas.clipped(body, [&] {
        Random random(static_cast<std::uint64_t>(top));
        for (int patch = 0; patch < 70; ++patch) {
            const Vec2 centre{random.between(area.left, area.right), random.between(top, area.bottom)};
            // Patches grow with their distance below the crest, as nearer ground does: 100 down,
            // the size is between 22 and about 57.
            const double size = (14 + (centre.y - top) * 0.3) * random.between(0.5, 1.3);
            const Colour colour = patch % 2 == 0 ? lighter(ground.lit, 0.15) : darker(ground.shade, 0.05);
            canvas.fill(Path::ellipse(centre, size, size * 0.14).wobbled(size * 0.06, size * 0.5), colour.alpha(0.22));
        }
    });
    canvas.rim(body, {0.5, 2.5}, lighter(ground.lit, 0.2));
}

void Hill::paintAsWood(Canvas& canvas, double crownRadius, Tones leaves) const {
    // An all-shade hill goes underneath, so that gaps between the crowns look dark.
    paint(canvas, {leaves.shade, leaves.shade});
    Random random(skyline.size());
    for (int row = 0; row < 3; ++row) {
        const Colour lit = mix(leaves.lit, leaves.shade, row * 0.2);
        for (double x = -overhang; x < screenArea.right + overhang;) {
            const double radius = crownRadius * random.between(0.7, 1.35);
            // Each row stands 1.1 crown radii lower than the last and covers its feet, with duller
            // tops.
            const Vec2 centre{x, heightAt(x) + crownRadius * (row * 1.1 + random.between(-0.5, 0.5))};
            const Path crown = Path::ellipse(centre, radius * 1.2, radius).wobbled(radius * 0.12, radius * 0.35);
            canvas.fill(crown, Paint::vertical(centre.y - radius, centre.y + radius * 0.7, lit, leaves.shade));
            canvas.rim(crown, Vec2{0.12, 0.2} * radius, lighter(lit, 0.14));
            // A crown is 2.4 radii wide and the step is 1.5, so neighbours overlap sideways. The
            // crown radius must be above zero for the loop to end.
            x += radius * 1.5;
        }
    }
}

void paintRibbon(Canvas& canvas, const std::vector<Vec2>& course, double nearWidth, Tones surface, Colour bank) {
    // It is laid out as if seen from above and then squashed, so that stretches across the view look narrower.
    constexpr double squash = 0.36;
    std::vector<Vec2> plan = course;
    // Dividing here and scaling back in band leaves the course where it was, while the width is
    // flattened. A band 50 wide stays 50 across where it runs towards the viewer, but is only 18
    // high where it runs sideways.
    for (Vec2& point : plan) point.y /= squash;
    const auto band = [&](double width) {
        // The widths grow from 2% to the full near width, so the course must be listed from the
        // far end to the near one.
        return Path::taper(plan, {width * 0.02, width * 0.09, width * 0.3, width}).scaled(1, squash).wobbled(1.6, 16);
    };
    const Path bed = band(nearWidth);
    // The wider bank goes first, and about 7% of the near width shows on either side of the bed.
    canvas.fill(band(nearWidth * 1.14), bank);
    canvas.fill(bed,
                Paint::vertical(course.front().y, course.back().y, surface.lit, mix(surface.lit, surface.shade, 0.4)));
    canvas.fill(band(nearWidth * 0.55), lighter(surface.lit, 0.3).alpha(0.5));
    canvas.rim(bed, {1, 3}, surface.shade);
    canvas.clipped(bed, [&] { paintGlints(canvas, bed.bounds(), 150, surface.shade.alpha(0.6)); });
}

void paintTrail(Canvas& canvas, const std::vector<Vec2>& course, double nearWidth) {
    paintRibbon(canvas, course, nearWidth, {0xF4D696, 0xC8965A}, Colour(0x3E7A2A).alpha(0.45));
}

void paintLake(Canvas& canvas, Box area, Tones water, Colour bank) {
    // The shore starts as a wobbled circle and is then flattened to the area's proportions, so its
    // bays flatten too. In an area of 300 by 60, the circle's radius is 150 and heights shrink to
    // a fifth.
    const Path pool = Path::ellipse({}, area.width() / 2, area.width() / 2)
                          .wobbled(area.width() * 0.07, area.width() * 0.2)
                          .scaled(1, area.height() / area.width())
                          .moved(area.centre());
    canvas.inked(pool, Paint::vertical(area.top, area.bottom, water.lit, water.shade), 2.5, bank);
    canvas.rim(pool, {0, 3}, darker(water.shade, 0.2).alpha(0.6));
    // The glints are spread over the whole box, so the clip keeps those in its corners off the
    // land.
    canvas.clipped(pool, [&] { paintGlints(canvas, area, 26, lighter(water.lit, 0.7).alpha(0.8)); });
}

}  // namespace art
