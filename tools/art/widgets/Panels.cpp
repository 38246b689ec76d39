/*
 * Builds whole panels and signs out of the materials, working from back to front: shadows and
 * leaves first, then frames or tails, then the face, and at last laces, stitches or lettering.
 * What is painted later hides the roots and joints of what came before, so the calls can't be
 * swapped freely. The caller's seed is raised or offset between parts, so that neighbouring
 * planks, poles and leaves differ while the same call gives the same picture. Corners are listed
 * clockwise, and the helpers for laced hides depend on that.
 */
#include "widgets/Panels.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Random.h"
#include "paint/Lettering.h"

namespace art {
namespace {

// Clockwise from the top left, so that even sides are the level ones and odd sides the upright
// ones.
std::array<Vec2, 4> cornersOf(Box box) { return {box.at(0, 0), box.at(1, 0), box.at(1, 1), box.at(0, 1)}; }

// Evenly spaced points from one corner to the next, the first included and the last not.
std::vector<Vec2> lacingPoints(Box box, const std::array<int, 2>& counts) {
    const auto corners = cornersOf(box);
    std::vector<Vec2> points;
    for (std::size_t side = 0; side < corners.size(); ++side) {
        // The first count serves top and bottom, the second the two upright sides: {3, 2} gives 10
        // points. A corner is left to the side that starts there, so none comes twice. Both counts
        // must be at least 1, or corners go missing.
        const int count = counts[side % 2];
        for (int i = 0; i < count; ++i) points.push_back(mix(corners[side], corners[(side + 1) % 4], 1.0 * i / count));
    }
    return points;
}

// Laces pull a hide out into points, and it sags inwards between them.
Path stretchedOutline(const std::vector<Vec2>& points) {
    Path outline;
    // Starting at the last point lets the loop draw the closing edge like the others. The list
    // must not be empty.
    outline.moveTo(points.back());
    Vec2 from = points.back();
    for (const Vec2 to : points) {
        // The control point is moved at right angles to the edge by a tenth of its length, which
        // is inwards only for clockwise points. The curve itself goes half as far: an edge of 50
        // sags by 2.5.
        outline.quadTo(mix(from, to, 0.5) + Vec2{from.y - to.y, to.x - from.x} * 0.1, to);
        from = to;
    }
    return outline.close();
}

void bannerTail(Canvas& canvas, double height, Colour colour) {
    // Coordinates are shares of the height. x = 0 is the end of the band, which later covers
    // everything left of it except what hangs below.
    const auto at = [=](double x, double y) { return Vec2{x, y} * height; };
    const Path tail = Path::roundedPolygon(
        {at(-0.5, -0.25), at(0.85, -0.12), at(0.55, 0.3), at(0.8, 0.8), at(-0.5, 0.7)}, height * 0.04);
    canvas.shaded(tail, darker(colour, 0.22), height * 0.06, 1.4);
    canvas.inked(Path::polygon({at(0, 0.48), at(-0.5, 0.7), at(-0.5, 0.3)}), darker(colour, 0.6));
}

}  // namespace

void plank(Canvas& canvas, Box box, int seed, Colour colour) {
    // The cut at the corners grows with the height and stops at 6, from a height of 37.5 upwards.
    wood(canvas, Path::hewn(box, std::min(box.height() * 0.16, 6.0), 1.6, seed), seed, colour);
    for (const double x : {box.left + 9, box.right - 9}) peg(canvas, {x, box.centre().y});
}

void woodPanel(Canvas& canvas, Box box, int seed, Colour colour, double plankHeight) {
    // The planks are stretched or squeezed to fill the box exactly: a height of 150 with planks of
    // 44 gives 3 rows of 50. A low box still gets one.
    const int count = std::max(1, static_cast<int>(std::lround(box.height() / plankHeight)));
    const double pitch = box.height() / count;
    Random random(seed);
    castShadow(canvas, Path::rect(box, 6), 5);
    // This darkness shows through the gaps. Plank ends are at most 5 inside the box, so an inset
    // of 5 keeps it from sticking out past them.
    canvas.fill(Path::rect(box.grown(-5)), inkColour);
    for (int i = 0; i < count; ++i) {
        const double top = box.top + i * pitch;
        // The gap of 2 is less than a plank's depth of 3. Going from top to bottom lets each plank
        // cover the surplus side of the one above.
        const Box row{box.left + random.between(0, 5), top, box.right - random.between(0, 5), top + pitch - 2};
        plank(canvas, row, seed + i, darker(colour, random.between(0, 0.12)));
    }
}

void stonePanel(Canvas& canvas, Box box, int seed, Colour colour) {
    // Edge, shadow and depth all follow this size. A shorter side of 60 gives a corner of 12, a
    // lift of 4.8 and a depth of 5; from 110 upwards they stop growing.
    const double corner = std::min(std::min(box.width(), box.height()) * 0.2, 22.0);
    const Path shape = Path::hewn(box, corner, corner * 0.22, seed);
    castShadow(canvas, shape, 3 + corner * 0.15);
    stone(canvas, shape, seed, colour, 2 + corner * 0.25);
}

void hidePanel(Canvas& canvas, Box box, int seed) {
    hide(canvas, Path::hewn(box, 7, 1.2, seed).wobbled(0.6, 11, seed), seed);
    stitches(canvas, Path::rect(box.grown(-4.5), 5), Colour(0xA9713A).alpha(0.8), 6);
}

void poleFrame(Canvas& canvas, Box box, int seed, double poleWidth) {
    const Vec2 across{poleWidth * 1.4, 0}, down{0, poleWidth * 1.4};
    for (const double side : {0.0, 1.0}) {
        // The upright poles come first and the level ones cross over them; the lashings then hide
        // the crossings. `seed` is a copy, so raising it leaves the caller's value alone.
        pole(canvas, box.at(side, 0) - down, box.at(side, 1) + down, poleWidth, ++seed, darker(woodColour, 0.12));
    }
    for (const double side : {0.0, 1.0}) {
        pole(canvas, box.at(0, side) - across, box.at(1, side) + across, poleWidth, ++seed);
    }
    for (const Vec2 corner : cornersOf(box)) lashing(canvas, corner, poleWidth * 1.1);
}

void framedHide(Canvas& canvas, Box box, int seed) {
    constexpr double laceSpacing = 52, poleWidth = 13;
    for (const Vec2 corner : cornersOf(box)) {
        const Vec2 out = corner - box.centre();
        // Only the signs of the direction count, so the leaves lean out at the same slant, about
        // 31 degrees from level, however long or flat the box is.
        const double heading = std::atan2(std::copysign(0.6, out.y), std::copysign(1, out.x));
        leafSpray(canvas, {.at = corner, .turn = heading}, ++seed);
    }
    castShadow(canvas, Path::rect(box.grown(5)), 5);
    canvas.fill(Path::rect(box), 0x3A2016);
    poleFrame(canvas, box, seed, poleWidth);

    // A width of 300 gives 6 laces along the top. The same counts serve the hide and its eyelets,
    // which puts each eyelet just inside one of the hide's points.
    const std::array counts{1 + static_cast<int>(box.width() / laceSpacing),
                            1 + static_cast<int>(box.height() / laceSpacing)};
    hide(canvas, stretchedOutline(lacingPoints(box.grown(-7), counts)), seed);
    for (const Vec2 eyelet : lacingPoints(box.grown(-14), counts)) {
        const Box inner = box.grown(-15);
        const Vec2 out =
            eyelet - Vec2{std::clamp(eyelet.x, inner.left, inner.right), std::clamp(eyelet.y, inner.top, inner.bottom)};
        const Path lace = Path::line({eyelet, eyelet + out * (length(out) > 1.2 ? 9 : 20)});
        canvas.fill(Path::circle(eyelet, 2.8), 0x6B3E1E);
        canvas.stroke(lace, inkColour, 4);
        canvas.stroke(lace, ropeColour, 2.3);
    }
}

void titleSign(Canvas& canvas, Box box, std::string_view title, Colour colour) {
    const double height = box.height();
    for (const bool left : {true, false}) {
        // The ornaments are measured for a sign 40 high and for its right end; the left end
        // mirrors them.
        canvas.placed({.at = box.at(left ? 0 : 1, 0.5), .scale = height / 40, .mirrored = left}, [&] {
            leafSpray(canvas, {.at = {-7, 3}, .turn = 0.25}, left ? 3 : 4);
            tusk(canvas, {-8, 6}, {24, -27}, 15, 0.22);
        });
    }
    castShadow(canvas, Path::rect(box, 6));
    // The length of the title serves as the seed, so a title keeps its grain each time it is
    // painted.
    plank(canvas, box, static_cast<int>(title.size()), colour);
    letter(canvas, title, box.at(0.5, 0.46), narrowed(displayStyle(height * 0.68), title, box.width() - 36));
}

void banner(Canvas& canvas, Box box, std::string_view title, Colour colour) {
    const double height = box.height(), rise = box.width() * 0.04;
    const auto arched = [&](const Path& path) {
        return path.subdivided(4).warped([&](Vec2 point) {
            const double out = point.x / (box.width() / 2);
            // Paths come in centred on the origin. `out` runs from -1 to 1 across the band, so a
            // rise of 12 lifts the middle by 6 and lowers the ends by 6.
            return box.centre() + point + Vec2{0, rise * (out * out - 0.5)};
        });
    };
    for (const bool left : {true, false}) {
        // The ends of the arch hang half the rise low, and the tails must follow them.
        canvas.placed({.at = box.at(left ? 0 : 1, 0.5) + Vec2{0, rise / 2}, .mirrored = left},
                      [&] { bannerTail(canvas, height, colour); });
    }
    const Box flat = Box::centred(box.width(), height);
    const Path band = arched(Path::rect(flat, 3));
    castShadow(canvas, band);
    canvas.inked(band, Paint::vertical(box.top, box.bottom, lighter(colour, 0.15), darker(colour, 0.15)), 1.5);
    canvas.rim(band, {0, -height * 0.07}, darker(colour, 0.35));
    canvas.rim(band, {0, height * 0.04}, lighter(colour, 0.45));
    stitches(canvas, arched(Path::rect(flat.grown(-height * 0.11), 2)), lighter(colour, 0.6).alpha(0.8));
    const TextStyle style = narrowed(displayStyle(height * 0.7), title, box.width() - height * 0.7);
    // The title is turned into an outline first, because only a path can be bent along the arch.
    letter(canvas, arched(textPath(title, style).moved({0, -height * 0.04})), style);
}

}  // namespace art
