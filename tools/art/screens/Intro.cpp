/*
 * Provides the opening screen's night backdrop and two logos. A logo is put together by one shared
 * function, which lays out badge and name and calls an emblem painter with the origin at the
 * badge's middle. Both emblems use paintWater, and what they paint before or after it decides what
 * is under the surface.
 */
#include "paint/Filters.h"
#include "paint/Lettering.h"
#include "screens/Screen.h"
#include "screens/Screens.h"
#include "screens/landscape/Foliage.h"
#include "screens/landscape/Vistas.h"

namespace art {
namespace {

constexpr double badgeRadius = 44;
constexpr Colour paper = 0xFFF6DC;

void paintWater(Canvas& canvas, double level, Colour colour) {
    // The rectangle is wider and deeper than the badge, so the clip hides its sides and bottom. It
    // is subdivided first because a plain rectangle has no points between its corners for the warp
    // to move. The waves are 22.4 long, and `level` also shifts their phase.
    const Path water = Path::rect({-60, level, 60, 60}).subdivided(1).warped([level](Vec2 point) {
        return point + Vec2{0, 1.8 * std::sin(point.x * 0.28 + level)};
    });
    canvas.clipped(Path::circle({}, badgeRadius), [&] { canvas.inked(water, colour, 1.4, lighter(colour, 0.6)); });
}

void paintQuillInFen(Canvas& canvas) {
    for (const Vec2 head : {Vec2{-27, -6}, Vec2{-16, -18}, Vec2{29, 6}}) {
        // A stem starts at height 28, below the water line of 22 that is painted over it later,
        // and ends 3.5 above its head.
        canvas.stroke(Path::curve({{head.x * 0.8, 28}, {head.x * 0.88, head.y + 14}, head - Vec2{0, 11}}), 0x1E5A3C,
                      1.8);
        canvas.inked(Path::rect(Box::around(head, 5.5, 15), 2.7), 0x9A5A2C, 1);
    }
    paintWater(canvas, 22, 0x2A8E86);
    const Path vane =
        Path::blob({{-4, 18},  {-4, 18},  {-8, -4},  {-3, -16}, {-3, -16}, {2, -10},  {2, -10},  {1, -22},
                    {16, -42}, {42, -54}, {42, -54}, {36, -28}, {36, -28}, {26, -23}, {26, -23}, {33, -21},
                    {33, -21}, {24, -4},  {24, -4},  {14, -2},  {14, -2},  {20, 2},   {20, 2},   {9, 12}});
    canvas.inked(vane, Paint::vertical(-50, 18, 0xFFFFFF, 0xFFE2A0), 1.6);
    canvas.rim(vane, {-7, -3}, 0xF4BE6A);
    canvas.inked(Path::taper({{-9, 33}, {4, -2}, {32, -44}}, {0.5, 3, 2, 0}), paper, 1);
}

void paintOtterInMere(Canvas& canvas) {
    constexpr Colour fur = 0x9A6238;
    const auto onBothSides = [&](const Canvas::Painting& painting) {
        for (const bool mirrored : {false, true}) canvas.placed({.mirrored = mirrored}, painting);
    };
    canvas.shaded(Path::ellipse({0, 20}, 21, 19), fur, 3, 1.5);
    onBothSides([&] {
        canvas.inked(Path::circle({24, -21}, 6.5), fur, 1.5);
        canvas.fill(Path::circle({24, -21}, 3.4), 0x5C3420);
    });
    const Path head = Path::blob({{0, -30}, {22, -22}, {30, -2}, {19, 15}, {0, 19}, {-19, 15}, {-30, -2}, {-22, -22}});
    canvas.shaded(head, fur, 3, 1.5);
    canvas.clipped(head, [&] { canvas.fill(Path::ellipse({0, 12}, 29, 15), 0xEBCFA0); });
    // The mouth goes under the two halves of the muzzle, which leave its lower part showing.
    canvas.inked(Path::ellipse({0, 9}, 4.5, 4), 0xD8565A, 1);
    onBothSides([&] {
        canvas.inked(Path::ellipse({6.5, 3}, 8, 6), paper, 1);
        canvas.fill(Path::circle({13, -11}, 4), inkColour);
        for (const double y : {-2, 5, 12})
            canvas.stroke(Path::curve({{11, 3 + y * 0.15}, {23, 1 + y * 0.5}, {36, y}}), inkColour, 0.8);
    });
    // The glints are not mirrored: both sit 1.2 left of their eyes at -13 and 13, so that the
    // light comes from one side.
    for (const double x : {-14.2, 11.8}) canvas.fill(Path::circle({x, -12.4}, 1.4), 0xFFFFFF);
    canvas.fill(Path::roundedPolygon({{-8, -7}, {8, -7}, {0, 3}}, 3), inkColour);
    paintWater(canvas, 26, 0x2C7ED0);
    // The paws follow the water, so they rest on its surface while the body stays below it.
    onBothSides([&] { canvas.shaded(Path::ellipse({15, 25}, 7, 5), fur, 1.5); });
}

// A round badge with the name beside it.
Picture logo(const char* name, Colour colour, void (*paintEmblem)(Canvas&)) {
    constexpr double gap = 16;
    TextStyle style = displayStyle(70, 0xFFFFFF, lighter(colour, 0.25));
    style.bounce = 0;
    style.align = Align::left;
    // This centres badge and name together. A name 240 wide puts the badge at -128, so the badge
    // begins at -172 and the name runs from -68 to 172. The style must be complete before the name
    // is measured.
    const Vec2 badge{-(textWidth(name, style) + gap) / 2, 0};
    const Picture picture = painted(480, 124, [&](Canvas& canvas) {
        canvas.placed({badge}, [&] {
            canvas.inked(Path::circle({}, badgeRadius + 4), paper, 2.2);
            canvas.inked(Path::circle({}, badgeRadius), Paint::vertical(-40, 30, colour, lighter(colour, 0.7)));
            paintEmblem(canvas);
        });
        letter(canvas, name, badge + Vec2{badgeRadius + gap, 0}, style);
    });
    return shadowed(picture, 7, {0, 5});
}

void paintNightfall(Canvas& canvas) {
    paintValley(canvas, Hour::night, {{640, 190}, 160, 130});
    // Multiplying by white changes nothing, so the scene is untouched at height 180 and darkens to
    // about half by 420, with blue fading least.
    canvas.layer(Blend::multiply, 1, [&] { canvas.cover(Paint::vertical(180, 420, 0xFFFFFF, 0x8080B0)); });

    // The two angles mirror each other about the vertical, at roughly 60 and 120 degrees.
    for (const double x : {0, 768}) paintThicket(canvas, {x, 540}, x == 0 ? -1.05 : -2.1, 180, {0x223A4C, 0x10162C});
    paintVignette(canvas, Colour(0x080818).alpha(0.6));
}

}  // namespace

void addIntro(Catalogue& catalogue) {
    catalogue.add("choose level3 bg", [] { return paintedFullScreen(paintNightfall); });
    catalogue.add("quillfen_logo", [] { return logo("Quillfen", 0x6CCB6A, paintQuillInFen); });
    catalogue.add("ottermere_logo", [] { return logo("Ottermere", 0x56BCF0, paintOtterInMere); });
}

}  // namespace art
