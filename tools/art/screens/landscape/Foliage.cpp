/*
 * Paints flat plants as tapered strokes along drooping stems. Fronds, broad leaves, palm leaves,
 * boughs and grass blades all take their course from pointOn and strokeAlong, and sideShoots adds
 * the leaflets and veins. Thickets and vines are put together from the finished leaves. Angles are
 * in radians with y growing downwards, so -pi / 2 points straight up. Random generators are seeded
 * from the arguments, so the same call draws the same plant, and an extra draw changes everything
 * drawn after it.
 */
#include "screens/landscape/Foliage.h"

#include <numbers>

#include "base/Random.h"
#include "screens/Screen.h"

namespace art {
namespace {

using std::numbers::pi;

// Finds a point from the root (along = 0) to the tip (along = 1). The droop grows with the square
// of the distance: a level stem of length 100 with a droop of 0.3 has sunk 7.5 halfway and 30 at
// the tip. A negative droop bends it upwards.
Vec2 pointOn(Stem stem, double along) {
    return stem.root + polar(stem.length * along, stem.angle) + Vec2{0, stem.droop * stem.length * along * along};
}

// Takes the direction from a short step along the stem, so that shoots follow the droop and not
// just the angle at the root.
double headingOn(Stem stem, double along) {
    const Vec2 step = pointOn(stem, along + 0.01) - pointOn(stem, along);
    return std::atan2(step.y, step.x);
}

Path strokeAlong(Stem stem, const std::vector<double>& widths) {
    return Path::taper({stem.root, pointOn(stem, 0.33), pointOn(stem, 0.66), pointOn(stem, 1)}, widths);
}

// The leaflets or veins on one side of a stem, longest near its middle.
Path sideShoots(Stem stem, double side, int count, double reach, double width) {
    Path shoots;
    for (int shoot = 0; shoot < count; ++shoot) {
        // The sine peaks near along = 0.49, which makes the middle shoots longest. At the first
        // shoot, where along is 0.16, it is about 0.63.
        const double along = 0.16 + 0.82 * shoot / count, swell = std::sin(pi * (0.08 + along * 0.86));
        // Shoots stand out by about 1.24 radians near the root and lean further forward towards
        // the tip. The side, 1 or -1, turns them to either hand.
        const Stem leaflet{pointOn(stem, along), headingOn(stem, along) + side * (1.35 - 0.7 * along),
                           stem.length * reach * swell, 0.18};
        const double breadth = stem.length * width * (0.5 + 0.5 * swell);
        shoots += strokeAlong(leaflet, {breadth * 0.6, breadth, breadth * 0.75, 0});
    }
    return shoots;
}

Colour lineColour(Tones green) { return darker(green.shade, 0.55); }

}  // namespace

void paintFrond(Canvas& canvas, Stem stem, Tones green) {
    // With y downwards, turning by a negative angle leads upwards from a stem that points right,
    // but downwards from one that points left.
    const double upperSide = std::cos(stem.angle) > 0 ? -1 : 1, line = 0.5 + stem.length * 0.004;
    // The lower side is painted first and duller, so that the lit upper leaflets overlap it. The
    // midrib then covers the roots of both.
    for (const double side : {-upperSide, upperSide}) {
        const Colour tip = side == upperSide ? green.lit : mix(green.lit, green.shade, 0.45);
        canvas.inked(sideShoots(stem, side, 11, 0.27, 0.04),
                     Paint::radial(stem.root, stem.length * 0.8, green.shade, tip), line, lineColour(green));
    }
    canvas.fill(strokeAlong(stem, {stem.length * 0.022, 0.6}),
                Paint::radial(stem.root, stem.length, green.shade, lighter(green.lit, 0.25)));
}

void paintBroadLeaf(Canvas& canvas, Stem stem, Tones green) {
    const double size = stem.length;
    const Path blade = strokeAlong(stem, {size * 0.02, size * 0.27, size * 0.37, size * 0.26, 0});
    canvas.inked(blade, Paint::radial(stem.root, size * 0.9, green.shade, green.lit), 0.6 + size * 0.005,
                 lineColour(green));
    canvas.rim(blade, Vec2{-0.05, -0.09} * size, green.shade.alpha(0.55));
    canvas.rim(blade, Vec2{0.008, 0.016} * size, lighter(green.lit, 0.3).alpha(0.8));
    // Veins reach up to 0.24 of the length, further than the blade is wide on either side, so they
    // are clipped to it.
    canvas.clipped(blade, [&] {
        const Path veins = sideShoots(stem, 1, 7, 0.24, 0.011) + sideShoots(stem, -1, 7, 0.24, 0.011);
        canvas.fill(veins + strokeAlong(stem, {size * 0.026, 0}), lineColour(green).alpha(0.4));
    });
}

void paintThicket(Canvas& canvas, Vec2 root, double angle, double size, Tones green) {
    // The absolute value matters because converting a negative double to an unsigned integer is
    // undefined.
    Random random(static_cast<std::uint64_t>(std::abs(root.x + root.y * 3)));
    const Tones behind{mix(green.lit, green.shade, 0.45), darker(green.shade, 0.2)};
    for (const double turn : {-0.95, 0.9, -0.35, 0.3}) {
        paintFrond(canvas, {root, angle + turn, size * random.between(0.95, 1.2), 0.25}, behind);
    }
    // Broad leaves go over the duller fronds, the outer ones first, so the one along the thicket's
    // own angle ends up in front.
    for (const double turn : {-0.7, 0.65, 0.0}) {
        paintBroadLeaf(canvas, {root, angle + turn, size * random.between(0.65, 0.85), 0.18}, green);
    }
}

void paintVine(Canvas& canvas, Vec2 from, Vec2 to, double sag, Tones green) {
    // The factor 4 makes the sag exact in the middle, where along * (1 - along) is 0.25. A quarter
    // of the way along, the vine hangs by 0.75 of it.
    const auto at = [&](double along) { return mix(from, to, along) + Vec2{0, 4 * sag * along * (1 - along)}; };
    const Path rope = Path::taper({from, at(0.25), at(0.5), at(0.75), to}, {4, 3, 4}).wobbled(1.5, 18);
    canvas.inked(rope, green.shade, 0.9, lineColour(green));
    Random random(static_cast<std::uint64_t>(sag));
    const int count = static_cast<int>((length(to - from) + sag) / 17);
    for (int leaf = 0; leaf < count; ++leaf) {
        const double angle = pi / 2 + (leaf % 2 == 0 ? 1 : -1) * random.between(0.3, 1.5);
        // Each leaf keeps to its own stretch of the vine, so random places cannot leave long gaps.
        // The braces fix the order of the two draws.
        paintBroadLeaf(canvas, {at((leaf + random.unit()) / count), angle, random.between(14, 24)}, green);
    }
}

void paintFarPalm(Canvas& canvas, Vec2 foot, double height, Colour colour) {
    // The lean depends only on the foot's x, so palms in different places lean differently without
    // a generator. The trunk's middle stays above its foot, which puts the bend in the upper half.
    const Vec2 top = foot + Vec2{std::sin(foot.x) * 0.25, -1} * height;
    canvas.fill(Path::taper({foot, {foot.x, foot.y - height / 2}, top}, {height * 0.07, height * 0.04}), colour);
    for (int leaf = 0; leaf < 7; ++leaf) {
        // Seven leaves fan over the top, from 0.15 radians above level on the left to the same on
        // the right.
        const Stem stem{top, -pi + 0.15 + leaf * (pi - 0.3) / 6, height * 0.48, 0.55};
        canvas.fill(strokeAlong(stem, {height * 0.02, height * 0.1, height * 0.08, 0}), colour);
    }
}

void paintFarPines(Canvas& canvas, const Hill& hill, double height, Tones needles) {
    const Path tier = Path::polygon({{0, -0.42}, {0.2, 0}, {0, -0.04}, {-0.2, 0}});
    // Three tiers make a pine about one unit tall with its foot near the origin, so scaling by
    // size gives its height directly.
    const Path pine =
        tier.scaled(1.4).moved({0, -0.02}) + tier.scaled(1.1).moved({0, -0.32}) + tier.scaled(0.85).moved({0, -0.62});
    Random random(static_cast<std::uint64_t>(height));
    for (double x = 0; x < screenArea.right;) {
        const double size = height * random.between(0.6, 1.2);
        const Path tree = pine.scaled(size).moved({x, hill.heightAt(x) + height * random.between(0.1, 0.4)});
        canvas.fill(tree, needles.shade);
        canvas.rim(tree, Vec2{0.1, 0.05} * size, needles.lit);
        // Mostly a quarter of the height separates the trees, with a gap now and then: 10 or 48
        // for a height of 40. The height must be above zero, or the loop would not end.
        x += height * (random.chance(0.15) ? 1.2 : 0.25);
    }
}

void paintFarTrunks(Canvas& canvas, const Hill& hill, int count, double width, Colour colour) {
    Random random(count);
    for (int tree = 0; tree < count; ++tree) {
        // Each trunk has its own slot across the screen. With four trunks the slots are 192 wide,
        // and the first stands between 28.8 and 163.2.
        const double x = screenArea.width() * (tree + random.between(0.15, 0.85)) / count;
        const Vec2 foot{x, hill.heightAt(x) + width}, top{x + random.between(-40, 40), -30};
        const Vec2 fork = mix(foot, top, random.between(0.4, 0.6)) + Vec2{random.between(-1, 1) * width, 0};
        canvas.fill(Path::taper({foot, fork, top}, {width * 2.2, width * 1.1, width, width * 0.8, width * 0.7})
                        .wobbled(width * 0.2, width * 2),
                    colour);
        for (const double side : {-1.0, 1.0}) {
            // The negative droop makes the boughs curve upwards as they leave the fork.
            const Stem bough{fork, -pi / 2 + side * random.between(0.7, 1.2), width * random.between(3, 5), -0.5};
            canvas.fill(strokeAlong(bough, {width * 0.6, width * 0.3, 0}).wobbled(width * 0.25, width * 1.2), colour);
        }
    }
}

void paintGrass(Canvas& canvas, Box area, int count, Tones blades) {
    Random random(count);
    for (int tuft = 0; tuft < count; ++tuft) {
        // Tufts are painted from the top of the area to its bottom, so nearer, larger ones cover
        // those behind. Sizes run from about 3 to 16.
        const double nearness = (tuft + 0.5) / count, size = 3 + 13 * nearness;
        const Vec2 root = area.at(random.unit(), nearness);
        for (const double lean : {-0.6, 0.55, -0.2, 0.15}) {
            const Stem blade{root + Vec2{lean * size * 0.4, 0}, lean - pi / 2, size * random.between(0.7, 1.3), 0.15};
            canvas.fill(strokeAlong(blade, {size * 0.2, size * 0.14, 0}), tuft % 3 == 0 ? blades.lit : blades.shade);
        }
        if (!random.chance(0.18)) continue;
        const Vec2 head = root - Vec2{0, size};
        canvas.fill(Path::star(head, size * 0.42, size * 0.2, 5, size * 0.2), random.chance(0.6) ? 0xFFFDF0 : 0xFFB3C8);
        canvas.fill(Path::circle(head, size * 0.11), 0xFFC02E);
    }
}

}  // namespace art
