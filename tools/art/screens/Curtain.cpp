/*
 * Paints the two halves of a dinosaur's mouth, which shut over the screen, and adds the loading
 * text and the plain black picture. Each jaw is built from back to front: throat, teeth, gum, then
 * skin, so that every layer hides the roots or edge of the one before. Both jaws take their lip
 * lines from jawBand and grinAt, which keeps the curves parallel and lets the teeth mesh. The
 * order of the painting calls therefore matters as much as their coordinates.
 */
#include <numbers>

#include "base/Random.h"
#include "paint/Lettering.h"
#include "screens/Controls.h"
#include "screens/Screen.h"
#include "screens/Screens.h"

// The jaws are painted where they stand when shut, with x measured from the middle of the screen.
namespace art {
namespace {

// The areas overlap between heights 212 and 300, where the teeth of both jaws pass each other.
constexpr Box upperArea{-384, -1, 384, 300}, lowerArea{-384, 212, 384, 513};
constexpr Colour hide = 0x58A83C, darkHide = 0x24643A, gum = 0xD04A5A, throat = 0x4A1020, ivory = 0xFFF8E0;
constexpr double toothPitch = 80, line = 3;

// The mouth grins: it is this much higher at `x` than in the middle.
double grinAt(double x) { return 20 * (x / 384) * (x / 384); }

// Everything between a lip at height `edge`, which swells over each tooth, and the height `back`.
Path jawBand(double edge, double back, double swell) {
    // The outline runs along the back from right to left, then along the lip from left to right.
    // It reaches 400 on either side, past the picture's 384, so its upright ends stay out of
    // sight.
    std::vector<Vec2> outline{{400, back}, {-400, back}};
    for (int x = -400; x <= 400; x += 4) {
        // The sine is 0 at multiples of 80, where the lower teeth stand, and 1 halfway between,
        // where the upper teeth stand. With a swell of -9 the upper gum ends at 217 over a tooth
        // and at 226 between teeth, while the lower gum starts at 312 and 303, both before the
        // grin's lift. Each gum thus reaches further between its own teeth.
        outline.push_back({1.0 * x, edge - grinAt(x) + swell * std::abs(std::sin(x * std::numbers::pi / toothPitch))});
    }
    return Path::polygon(outline);
}

void paintTeeth(Canvas& canvas, double firstX, double rootY, double length) {
    // The root height is the seed, so each jaw gets its own tooth lengths, the same on every run.
    // It must not be negative, as the cast to an unsigned number would then be undefined.
    Random random(static_cast<std::uint64_t>(rootY));
    for (int index = 0; index < 11; ++index) {
        // A negative `length` makes the teeth point up: the lower jaw's -84 from a root at 322
        // reaches 238 at most. Tips lean towards the middle of the screen, by 7.2 at x = -360.
        const double x = firstX + index * toothPitch, tip = length * random.between(0.88, 1), lean = -x / 50;
        const Vec2 root{x, rootY - grinAt(x)};
        const Path tooth =
            Path::blob(
                {{-31, 0}, {-31, 0}, {-24, tip * 0.55}, {lean, tip}, {lean, tip}, {24, tip * 0.55}, {31, 0}, {31, 0}})
                .moved(root);
        canvas.inked(tooth, Paint::vertical(root.y, root.y + tip * 0.6, 0xE0C088, ivory), line);
        canvas.rim(tooth, {-12, 0}, Colour(0xB98E62).alpha(0.5));
        canvas.fill(Path::taper({{-20, tip * 0.32}, {-16, tip * 0.55}, {lean - 6, tip * 0.8}}, {0, 6, 0}).moved(root),
                    0xFFFFFF);
    }
}

void paintScales(Canvas& canvas, Box area, double size) {
    Random random(static_cast<std::uint64_t>(size));
    for (int row = 0; row * size * 1.4 < area.height(); ++row) {
        for (int column = 0; column * size * 2.3 < area.width(); ++column) {
            // Odd rows are shifted by half a column, as in brickwork. At size 17 the columns are
            // 39.1 apart and the rows 23.8.
            const Vec2 centre = area.at(0, 0) + Vec2{(column + row % 2 * 0.5) * 2.3, row * 1.4} * size;
            if (random.chance(0.35)) continue;
            const Path scale = Path::ellipse(centre, size, size * 0.66).wobbled(size * 0.1, size, row);
            canvas.fill(scale, darkHide.alpha(random.between(0.05, 0.24)));
            canvas.rim(scale, {0.6, 1.6}, lighter(hide, 0.5).alpha(0.3));
        }
    }
}

void paintSkin(Canvas& canvas, const Path& shape, Colour top, Colour bottom, double scaleSize) {
    const Box box = shape.bounds();
    canvas.inked(shape, Paint::vertical(box.top, box.bottom, top, bottom), line);
    // Scales are laid over the whole bounding box and stick out of it, so the clip is what gives
    // them the shape's edge. The rims come afterwards and shade the scales too.
    canvas.clipped(shape, [&] { paintScales(canvas, box, scaleSize); });
    canvas.rim(shape, {-3, -14}, darkHide.alpha(0.5));
    canvas.rim(shape, {2, 7}, lighter(hide, 0.5).alpha(0.7));
}

// These are the coordinates of the eye on the right; paintUpperJaw mirrors the painting for the
// other one.
void paintEye(Canvas& canvas) {
    const Path eye = Path::blob({{196, 98}, {196, 98}, {250, 58}, {322, 38}, {322, 38}, {318, 92}, {262, 118}});
    canvas.soft(Path::ellipse({262, 84}, 92, 58), darker(darkHide, 0.5).alpha(0.7), 10);
    canvas.inked(eye, Paint::radial({258, 92}, 66, 0xFFF06A, 0xF08A1E), line + 1);
    // The slit is drawn taller than the eye and cut off by its lids.
    canvas.clipped(eye, [&] { canvas.fill(Path::taper({{258, 46}, {256, 82}, {258, 116}}, {0, 20, 0}), inkColour); });
    canvas.rim(eye, {5, 14}, inkColour.alpha(0.3));
    canvas.fill(Path::ellipse({280, 82}, 7, 6), 0xFFFFFF);
    for (const Vec2 root : {Vec2{218, 56}, Vec2{262, 40}, Vec2{306, 35}}) {
        canvas.shaded(Path::roundedPolygon({root + Vec2{-20, 12}, root + Vec2{-2, -36}, root + Vec2{22, 0}}, 4),
                      0xF0A030, 6, line);
    }
    // The brow comes last, to cover the feet of the three spikes and the eye's upper edge.
    canvas.shaded(Path::taper({{170, 96}, {245, 48}, {362, 34}}, {12, 34, 30, 0}), mix(hide, darkHide, 0.45), 8, line);
}

void paintNostril(Canvas& canvas) {
    canvas.fill(Path::taper({{38, 132}, {66, 96}, {112, 104}, {120, 130}}, {0, 10, 8, 0}), darkHide.alpha(0.7));
    const Path hole = Path::blob({{50, 146}, {66, 118}, {96, 112}, {102, 132}, {78, 148}});
    // The same hole, moved down by 5, leaves a light lip showing below the dark one.
    canvas.fill(hole.moved({1, 5}), lighter(hide, 0.45));
    canvas.inked(hole, Paint::vertical(112, 150, 0x101C14, 0x24452A), 2);
}

void paintUpperJaw(Canvas& canvas) {
    canvas.fill(jawBand(242, 0, 0), throat);
    // Starting at -360, these teeth stand half a pitch away from the lower ones, which start at
    // -400.
    paintTeeth(canvas, -440 + toothPitch, 208, 88);
    canvas.shaded(jawBand(226, 0, -9), gum, 4, line);
    paintSkin(canvas, jawBand(200, -20, 6), darkHide, hide, 17);
    for (const bool mirrored : {false, true}) canvas.placed({.mirrored = mirrored}, [&] { paintEye(canvas); });
    const Path snout = Path::blob({{0, 34},
                                   {110, 48},
                                   {178, 104},
                                   {236, 160},
                                   {226, 196},
                                   {120, 207},
                                   {0, 210},
                                   {-120, 207},
                                   {-226, 196},
                                   {-236, 160},
                                   {-178, 104},
                                   {-110, 48}});
    canvas.soft(snout.moved({0, -8}), darker(darkHide, 0.5).alpha(0.6), 10);
    paintSkin(canvas, snout, lighter(hide, 0.22), hide, 11);
    for (const bool mirrored : {false, true}) canvas.placed({.mirrored = mirrored}, [&] { paintNostril(canvas); });
}

void paintLowerJaw(Canvas& canvas) {
    canvas.fill(jawBand(232, 520, 14), throat);
    paintTeeth(canvas, -400, 322, -84);
    canvas.shaded(jawBand(312, 520, -9), gum, 4, line);
    paintSkin(canvas, jawBand(326, 540, 4), hide, darkHide, 17);
    // The ellipse's centre lies below the picture, so just its upper part shows, from height 368
    // down.
    const Path chin = Path::ellipse({0, 520}, 310, 152);
    canvas.inked(chin, Paint::vertical(370, 512, 0xEADC94, 0xB09C54), line);
    canvas.clipped(chin, [&] {
        for (const double y : {384, 456, 494}) {
            canvas.fill(Path::taper({{-320, y - 26}, {0, y + 10}, {320, y - 26}}, {1, 5, 1}),
                        Colour(0x7C6430).alpha(0.4));
        }
    });
    canvas.rim(chin, {0, 9}, darkHide.alpha(0.3));
}

}  // namespace

void addCurtain(Catalogue& catalogue) {
    // Trim::none is passed for both jaws, since their pictures stand for fixed areas of the
    // screen.
    catalogue.add(
        "dino teeth_1", [] { return paintedInPlace(upperArea, upperArea.centre(), paintUpperJaw); }, Trim::none);
    catalogue.add(
        "dino teeth_2", [] { return paintedInPlace(lowerArea, lowerArea.centre(), paintLowerJaw); }, Trim::none);
    catalogue.add("text loading", [] {
        return painted(300, 70, [](Canvas& canvas) {
            letter(canvas, "LOADING...", {0, 6}, displayStyle(44, 0xFFFFFF, 0xFFD86A));
        });
    });
    addBlack(catalogue);
}

}  // namespace art
