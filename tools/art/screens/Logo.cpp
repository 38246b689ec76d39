/*
 * Paints the game's logo: bouncing, arched letters on a cracked stone slab, with bramble canes,
 * tusks, a wooden subtitle board and berries around them. Control runs from gameLogo through
 * paintLogo, which works from back to front, so whatever it paints later covers what came before.
 * Coordinates are centred on the middle of the name, with y growing downwards. Random draws come
 * from fixed seeds and the rock from noise at fixed points.
 */
#include "screens/Logo.h"

#include "base/Random.h"
#include "paint/Filters.h"
#include "paint/Lettering.h"
#include "paint/Noise.h"
#include "widgets/Panels.h"
#include "widgets/Signs.h"

namespace art {
namespace {

constexpr double halfWidth = 250;
constexpr Box lettersArea = Box::centred(2 * halfWidth + 50, 180);

// Bends a path over the arch, and makes it taller towards the ends.
Path arched(const Path& path) {
    // At the middle a height y becomes 1.12y - 18, and at x = 250 it becomes 1.32y + 6, so the
    // ends hang 24 lower and are taller.
    return path.subdivided(3).warped([](Vec2 point) {
        const double out = point.x / halfWidth;
        return Vec2{point.x, point.y * (1.12 + 0.2 * out * out) + 24 * out * out - 18};
    });
}

void paintBramble(Canvas& canvas, const std::vector<Vec2>& course, int seed) {
    const std::vector<Vec2> points = Path::curve(course).subdivided(2).contours().front().points;
    Random random(seed);
    Path cane = Path::taper(course, {9, 8, 6, 2});
    double travelled = 0, side = 1;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 step = points[i] - points[i - 1];
        // A leaf or thorn comes after at least 15 units of cane, on alternating sides. The side
        // flips before its first use.
        if ((travelled += length(step)) < 15) continue;
        travelled = 0;
        side = -side;
        const double outwards = std::atan2(step.y, step.x) + side * random.between(0.7, 1.2);
        if (random.chance(0.62)) {
            const Colour green = mix(0x3E9E34, 0x8AD83E, random.unit());
            leaf(canvas, points[i], points[i] + polar(random.between(26, 38), outwards), 16, green);
        } else {
            canvas.inked(Path::taper({points[i], points[i] + polar(13, outwards)}, {8, 0}), 0xE8D8A0);
        }
    }
    // The cane goes on last, to cover the roots of the leaves and thorns.
    canvas.shaded(cane, 0x4E8A2C, 2, 1.5);
}

Colour rockColourAt(Vec2 point) {
    const double grain = fractalNoise(point / 16, 3);
    // Cracks follow the thin band where the noise is within 0.014 of 0.5. Dividing y by more than
    // x stretches them upright.
    const bool inCrack = std::abs(valueNoise({point.x / 26, point.y / 70}, 5) - 0.5) < 0.014;
    return inCrack ? Colour(0x54485C) : mix(0x7C748C, 0xC4BCC0, std::round(grain * 5) / 5);
}

void paintName(Canvas& canvas) {
    TextStyle style = displayStyle(74, 0xFFF27A, 0xFF8414);
    style.weight = 2.8;
    style.tracking = 2;
    style.outline = 3;
    style.outlineColour = 0x6A2410;
    style.depth = 6;
    style.bounce = 0.028;
    const Path flat = textPath("BRAMBLEWICK", style);
    const Path letters = arched(flat.scaled(2 * halfWidth / flat.bounds().width(), 1.1));

    Canvas slab(lettersArea);
    slab.inked(letters.moved({0, 3}), inkColour, 17);
    const Picture shape = slab.picture();
    canvas.draw(outlined(shape, 2.2), {{0, 7}});
    canvas.draw(silhouette(shape, 0x5E5468), {{0, 7}});
    canvas.draw(outlined(silhouette(shape, 0xDCD4CC), 1.6));
    canvas.layer(1, [&] {
        canvas.draw(shape, {{0, 2}});
        // Blending atop keeps the texture within the slab already painted in this layer, so the
        // noise can fill the whole area.
        canvas.layer(Blend::atop, 1, [&] { canvas.texture(lettersArea, rockColourAt); });
    });
    letter(canvas, letters, style);
}

void paintLogo(Canvas& canvas) {
    for (const bool mirrored : {false, true}) {
        canvas.placed({.mirrored = mirrored}, [&] {
            // Each side has its own seed, so the two are not exact mirror images.
            paintBramble(canvas, {{0, -64}, {70, -76}, {150, -60}, {225, -58}, {276, -20}, {270, 44}, {222, 70}},
                         mirrored ? 2 : 5);
            tusk(canvas, {125, 58}, {200, 68}, 20, 0.2);
        });
    }
    const Box sign = Box::around({0, 58}, 290, 44);
    plank(canvas, sign, 3, darkWoodColour);
    letter(canvas, "DINO TOWER DEFENSE", sign.at(0.5, 0.6), displayStyle(22, 0xFFFFFF, 0xFFEDB8));
    paintName(canvas);
    for (const Vec2 at : {Vec2{-27, -78}, Vec2{28, -77}, Vec2{-266, 56}, Vec2{262, 58}}) {
        drawSign(canvas, Sign::berry, at, 38, std::copysign(0.4, at.x));
    }
    drawSign(canvas, Sign::berry, {0, -88}, 52);
}

}  // namespace

Picture gameLogo() {
    const Picture logo =
        painted(560, 200, [](Canvas& canvas) { canvas.placed({.scale = 0.82}, [&] { paintLogo(canvas); }); });
    return shadowed(logo, 5, {0, 5}, Colour(0x10206C).alpha(0.45));
}

}  // namespace art
