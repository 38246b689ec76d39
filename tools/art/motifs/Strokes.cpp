/*
 * Paints small cartoon effects from simple paths, with sizes that mostly follow a given radius.
 * Layers go down from back to front, so the order of the loops and fills decides what stays
 * visible.
 */
#include "motifs/Strokes.h"

#include "base/Random.h"

namespace art::strokes {

Vec2 onLevelCircle(double radius, double angle) { return {radius * std::cos(angle), radius * 0.45 * std::sin(angle)}; }

void cloud(Canvas& canvas, const std::vector<Puff>& puffs, Colour colour, Colour shade, Colour line) {
    // All the rims go down before any puff, so the puffs cover the rims between them and a line is
    // left only round the whole cloud.
    for (const Puff& puff : puffs) canvas.fill(Path::circle(puff.centre, puff.radius + 0.9), line);
    for (const Puff& puff : puffs) {
        const Path disc = Path::circle(puff.centre, puff.radius);
        canvas.fill(disc, shade);
        // The lit disc is shifted up and to the left, by (-1.6, -2.6) for a radius of 10, and
        // clipped so that a crescent of shade remains at the lower right.
        canvas.clipped(disc, [&] { canvas.fill(disc.moved(Vec2{-0.16, -0.26} * puff.radius), colour); });
    }
}

void bubble(Canvas& canvas, Vec2 centre, double radius, Colour colour) {
    const Paint body = Paint::radial(centre + Vec2{0.2, 0.35} * radius, radius * 1.3,
                                     {{0, lighter(colour, 0.55)}, {0.55, colour}, {1, darker(colour, 0.25)}});
    canvas.inked(Path::circle(centre, radius), body, 0.55 + radius * 0.07, darker(colour, 0.75));
    // Laid out for a circle of radius 1, so scaling must come before the move to the centre.
    canvas.fill(Path::ellipse({}, 0.32, 0.2).rotated(-0.7).moved({-0.36, -0.44}).scaled(radius).moved(centre),
                0xFFFFFF);
}

void glint(Canvas& canvas, Vec2 centre, double radius, Colour colour) {
    canvas.fill(Path::star(centre, radius, radius * 0.28, 4), colour);
}

void pebble(Canvas& canvas, Vec2 centre, double radius, Colour colour, int seed) {
    const Path shape = Path::hewn(Box::centred(radius * 2, radius * 1.7), radius * 0.55, radius * 0.15, seed);
    canvas.shaded(shape.rotated(seed).moved(centre), colour, radius * 0.5, 0.7);
}

Path burst(double radius, int points, int seed) {
    Random random(seed);
    std::vector<Vec2> corners;
    for (int point = 0; point < points; ++point) {
        // Long and short points alternate: at radius 100 they reach 92 to 100 and 74 to 86, with
        // notches at 58 between them. The same seed gives the same burst.
        const double reach = point % 2 == 0 ? random.between(0.92, 1) : random.between(0.74, 0.86);
        corners.push_back(polar(radius * reach, fullTurn * point / points));
        corners.push_back(polar(radius * 0.58, fullTurn * (point + 0.5) / points));
    }
    return Path::polygon(corners);
}

void circlingStars(Canvas& canvas, Vec2 centre, double radius, int count, Frame frame, Colour colour) {
    // Over one loop a star moves only as far as the next star's place, so the last frame leads
    // into the first.
    const auto angleOf = [&](int star) { return fullTurn * (star + frame.phase()) / count + 0.4; };
    const auto place = [&](double angle) { return centre + onLevelCircle(radius, angle); };
    for (int star = 0; star < count; ++star) {
        // Stars are 6.28 / count apart, so a trail fills about 73% of the gap behind its star.
        // Trails have their own loop so that none covers a star.
        const double angle = angleOf(star), trail = 4.6 / count;
        canvas.inked(
            Path::taper({place(angle - trail), place(angle - trail * 0.66), place(angle - trail * 0.33), place(angle)},
                        {0.1, 2.2}),
            lighter(colour, 0.8), 0.4, darker(colour, 0.6).alpha(0.5));
    }
    for (int star = 0; star < count; ++star) {
        // The sine is positive on the lower, nearer side, where stars grow to 1.2 times their
        // size; on the far side they shrink to 0.8.
        const double angle = angleOf(star), size = (2.4 + radius * 0.15) * (1 + 0.2 * std::sin(angle));
        // Turning by 0.4 of the angle makes 144 degrees per circuit, after which a five-pointed
        // star looks the same, so no jump shows where the circle closes.
        canvas.shaded(Path::star({}, size * 1.15, size * 0.58, 5, 0.4).rotated(angle * 0.4).moved(place(angle)), colour,
                      0.9, 0.75);
    }
}

}  // namespace art::strokes
