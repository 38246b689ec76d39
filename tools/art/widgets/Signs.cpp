/*
 * Holds one painter for each sign, all working in the same fixed square around the origin, and a
 * table that picks the painter by the value of the enum. Drawing a sign places and scales that
 * square, outlines included, so the painters know nothing of the final size or position. Within a
 * painter the order of the calls decides what covers what, and highlights mostly sit at the upper
 * left.
 */
#include "widgets/Signs.h"

#include <array>
#include <numbers>

#include "widgets/Materials.h"

// Every sign is painted to fill a square from -20 to 20.
namespace art {
namespace {

// Sizes are divided by this to get the scale, so it has to match the square that the painters
// fill.
constexpr double signSize = 40;
constexpr double line = 1.7;
constexpr Colour white = 0xFFFFFF;

void shine(Canvas& canvas, Vec2 at, double size, double opacity = 0.85) {
    // The ellipse is turned while it is still at the origin and moved afterwards, so that the turn
    // tilts it without shifting it.
    canvas.fill(Path::ellipse({}, size, size * 0.6).rotated(-0.7).moved(at), white.alpha(opacity));
}

// The beads of a bramble berry, from the back to the front.
constexpr std::array<Vec2, 14> beads{{{0, 13},
                                      {-6.2, 10.5},
                                      {6.2, 10.5},
                                      {-10.4, 3.6},
                                      {10.4, 3.6},
                                      {-10.6, -4.2},
                                      {10.6, -4.2},
                                      {-4.4, -7.6},
                                      {4.4, -7.6},
                                      {0, 8},
                                      {-5.4, 3.6},
                                      {5.4, 3.6},
                                      {-3.9, -2.8},
                                      {3.9, -2.8}}};
// A bead reaches this far from its centre, so the outermost at 10.6 goes out to 15.8 and the
// lowest at 13 down to 18.2, inside the square.
constexpr double beadRadius = 5.2;
constexpr std::array<Vec2, 4> sepalTips{{{-16, -12}, {16, -13}, {-8, -5.5}, {8.5, -6}}};
// Stalk and sepals meet here.
constexpr Vec2 calyx{0, -12.5};

Path berryOutline() {
    // The circle in the middle closes the holes that the ring of beads would leave. Both berries
    // take their silhouette from here, so that a full one and an empty one cover the same place.
    Path outline = Path::circle({0, 1}, 10);
    for (const Vec2 bead : beads) outline += Path::circle(bead, beadRadius);
    return outline;
}

Path berryStalk() { return Path::taper({calyx, {0.6, -16}, {3.4, -18.4}}, {3, 2.4, 2.8}); }

void berry(Canvas& canvas) {
    // The dark silhouette goes down first and shows as the seams, since each bead is painted 0.4
    // smaller than its share of the outline.
    canvas.inked(berryOutline(), 0x7A0F35, line);
    for (const Vec2 bead : beads) {
        // Beads darken towards the lower right: the one at {-4.4, -7.6} mixes in 0.06 of the
        // deeper red, the one at {6.2, 10.5} 0.90.
        const Colour red = mix(0xFF4258, 0xC9184A, (bead.x + bead.y + 14) / 34);
        canvas.inked(
            Path::circle(bead, beadRadius - 0.4),
            Paint::radial(bead - Vec2{1.3, 1.6}, 7, {{0, lighter(red, 0.3)}, {0.5, red}, {1, darker(red, 0.35)}}), 0.45,
            0x7A0F35);
        shine(canvas, bead - Vec2{1.6, 1.9}, 1.5);
    }
    canvas.inked(berryStalk(), 0x4C9A2E, 1.2);
    // The bend changes sign with the side, so that left and right sepals curve as mirror images.
    for (const Vec2 tip : sepalTips) leaf(canvas, calyx, tip, 7, 0x6CC93A, tip.x > 0 ? -0.12 : 0.12);
}

void emptyBerry(Canvas& canvas) {
    Path outline = berryOutline() + berryStalk();
    // Simple tapers replace the leaves and join the outline, so that one flat fill and one inner
    // shadow cover berry, stalk and sepals together.
    for (const Vec2 tip : sepalTips) outline += Path::taper({calyx, tip}, {3, 7, 5, 0});
    canvas.inked(outline, 0x54403F, 1.3);
    for (const Vec2 bead : beads) canvas.inked(Path::circle(bead, beadRadius - 0.7), 0x65504C, 0.5, 0x4A3738);
    // Last, so that the shadow falls over the beads as well and the whole berry looks sunken.
    canvas.innerShadow(outline, inkColour.alpha(0.7), 2, {0.8, 2});
}

// The tribe's coin is stamped with a dinosaur's footprint.
void coin(Canvas& canvas) {
    const Path face = Path::circle({0, -1}, 17), field = Path::circle({0, -1}, 12.6);
    // The copy 2.2 lower shows under the face as the coin's edge.
    canvas.inked(face + face.moved({0, 2.2}), 0xC06E12, line);
    canvas.fill(face, Paint::linear({-12, -14}, {12, 14}, {{0, 0xFFF49A}, {0.5, goldColour}, {1, 0xF29D16}}));
    // This gradient is dark above and light below, against the face's light from the upper left,
    // which makes the field look pressed in.
    canvas.fill(field, Paint::vertical(-14, 12, 0xF7AE1C, 0xFFD447));
    canvas.rim(field, {1, 1.5}, 0xC9780F);
    Path print = Path::ellipse({0, 4}, 4.4, 4);
    for (const Vec2 claw : {Vec2{-8, -5}, Vec2{0, -10.5}, Vec2{8, -5}})
        print += Path::taper({{0, 5}, claw}, {4, 5, 0.6});
    // The light copy to the lower right goes first and peeks out beside the dark print like the
    // lit edge of a stamp.
    canvas.fill(print.moved({0.6, 0.9}), 0xFFF3A6);
    canvas.fill(print, 0xB5630D);
    shine(canvas, {-9.5, -12}, 3.2);
}

void heart(Canvas& canvas) {
    Path shape;
    // The outline runs from the notch down the right side to the point and back up the left. The
    // left half repeats the right with x negated, so a change to one needs the same in the other.
    shape.moveTo({0, -8}).cubicTo({5, -21}, {21, -15}, {17.5, -2}).cubicTo({15.5, 6}, {6, 12}, {0, 17});
    shape.cubicTo({-6, 12}, {-15.5, 6}, {-17.5, -2}).cubicTo({-21, -15}, {-5, -21}, {0, -8}).close();
    canvas.shaded(shape, 0xF23B4A, 3.5, line);
    shine(canvas, {-9.5, -7.5}, 4);
}

void lock(Canvas& canvas) {
    // The arc runs over the top, and a straight leg follows on each side. The legs end at 0, below
    // the body's top edge at -3.5, so that the body hides their open ends.
    Path shackle = Path::arc({0, -8}, 8, -std::numbers::pi, 0).lineTo({8, 0}) + Path::line({{-8, -8}, {-8, 0}});
    // Twice the line width is added because the stroke spreads to both sides; 1.7 of ink stays
    // visible on each.
    canvas.stroke(shackle, inkColour, 5 + 2 * line);
    canvas.stroke(shackle, 0xCDBF9F, 5);
    canvas.stroke(shackle.moved({-0.7, -0.7}), boneColour, 2.6);
    canvas.shaded(Path::rect({-14.5, -3.5, 14.5, 18}, 5), 0xF2B233, 3, line);
    const Path keyhole =
        Path::circle({0, 4.6}, 3.5) + Path::roundedPolygon({{-1.2, 5}, {1.2, 5}, {2.6, 13}, {-2.6, 13}}, 1);
    canvas.fill(keyhole.moved({0.4, 0.9}), 0xFFE9A0);
    canvas.fill(keyhole, inkColour);
}

// A flint spearhead.
void damage(Canvas& canvas) {
    // The spear is drawn upright and then turned to point to the upper right. On the diagonal
    // there is room for more length: the tip at 25 lands at about {17.7, -17.7}.
    canvas.placed({.turn = std::numbers::pi / 4}, [&] {
        const Path blade = Path::roundedPolygon({{0, -25}, {8, -11}, {10, 3}, {0, 10}, {-10, 3}, {-8, -11}}, 1.5);
        canvas.shaded(Path::rect({-3, 5, 3, 22}, 2), woodColour, 2, line);
        canvas.inked(blade, 0xFF7355, line);
        // Darkening the right half of the blade makes a ridge down its middle.
        canvas.clipped(blade, [&] { canvas.fill(Path::rect({0, -26, 12, 12}), 0xCF2F2A); });
        canvas.rim(blade, {1.6, 0.8}, 0xFFC9A8);
        // The binding comes last because it covers the joint of blade and shaft.
        canvas.shaded(Path::rect({-5, 8, 5, 13}, 2), ropeColour, 1.5, 1.3);
    });
}

void speed(Canvas& canvas) {
    for (const double x : {-8.0, 8.0}) {
        // The tip is at 11 and the notch at 0, so after the moves the left tip at 3 points into
        // the right notch at 8 without touching it.
        const Path chevron = Path::roundedPolygon({{-10, -15}, {0, -15}, {11, 0}, {0, 15}, {-10, 15}, {0, 0}}, 2);
        canvas.shaded(chevron.moved({x, 0}), x < 0 ? 0x3FA535 : 0x74D23C, 2.4, line);
    }
}

void range(Canvas& canvas) {
    canvas.shaded(Path::circle({}, 17.5), 0x35A3D6, 2.5, line);
    canvas.inked(Path::circle({}, 11), boneColour, 0.8);
    canvas.shaded(Path::circle({}, 5.2), 0x35A3D6, 1.2, 0.8);
}

void armour(Canvas& canvas) {
    Path shield;
    shield.moveTo({0, -18}).quadTo({7, -13}, {15.5, -13}).cubicTo({17, 4}, {10, 13}, {0, 18});
    shield.cubicTo({-10, 13}, {-17, 4}, {-15.5, -13}).quadTo({-7, -13}, {0, -18}).close();
    canvas.shaded(shield, 0xC4CBD6, 2.5, line);
    // Scaling is enough for the inner field because the shield is drawn around the origin.
    canvas.inked(shield.scaled(0.66), 0x6C9BD0, 0.7);
    canvas.clipped(shield.scaled(0.66), [&] { canvas.fill(Path::rect({0, -20, 20, 20}), 0x4A72AC); });
}

void star(Canvas& canvas) {
    // A star with one point up reaches 20.5 above its centre but only about 16.6 below, so the
    // centre sits 1.5 low to balance it in the square.
    canvas.shaded(Path::star({0, 1.5}, 20.5, 10.5, 5, 3), goldColour, 3, line);
    shine(canvas, {-3.5, -4}, 3);
}

void bolt(Canvas& canvas) {
    const Path shape =
        Path::roundedPolygon({{-3, -18}, {11, -18}, {4, -5}, {13, -5}, {-8, 20}, {-2.5, 3}, {-12, 3}}, 1);
    canvas.inked(shape, Paint::vertical(-18, 18, 0xFFF9B0, 0xFFC21F), line);
    canvas.rim(shape, {-2, -1}, 0xF29D16);
    canvas.rim(shape, {1.3, 1}, white);
}

void egg(Canvas& canvas) {
    // The width changes with the height: the factor is 0.8 at the top and 1.2 at the bottom, which
    // puts the widest part below the middle.
    const Path shell = Path::ellipse({}, 13.5, 18).warped([](Vec2 p) { return Vec2{p.x * (1 + p.y / 90), p.y}; });
    canvas.inked(shell, 0xFFF6DC, line);
    canvas.clipped(shell, [&] {
        // Some spots reach past the shell, and the clip cuts them off so that the pattern seems to
        // run round it.
        for (const Box spot : {Box{1, -13, 8, -6}, Box{-15, -2, -5, 7}, Box{3, 3, 12, 11}, Box{-5, 11, 0, 15}}) {
            canvas.fill(Path::ellipse(spot.centre(), spot.width() / 2, spot.height() / 2), 0x58BFA0);
        }
    });
    canvas.rim(shell, {-3.5, -3}, Colour(0xA86A4A).alpha(0.4));
    shine(canvas, {-5, -9}, 3.4, 1);
}

// In the order of `Sign`.
constexpr std::array painters{berry, emptyBerry, coin, heart, lock, damage, speed, range, armour, star, bolt, egg};

}  // namespace

void drawSign(Canvas& canvas, Sign sign, Vec2 at, double size, double turn) {
    // A size of 26 gives a scale of 0.65 and thins the usual outline from 1.7 to 1.1. `at` throws
    // for a value beyond the table instead of reading past it.
    canvas.placed({at, size / signSize, turn}, [&] { painters.at(static_cast<std::size_t>(sign))(canvas); });
}

Picture signPicture(Sign sign, double size, double density) {
    return painted(
        size + 2, size + 2, [=](Canvas& canvas) { drawSign(canvas, sign, {}, size); }, density);
}

}  // namespace art
