/*
 * Paints materials and ornaments by laying colours, rims and scattered marks over one another, so
 * the order of the calls makes the relief. Wood and stone start with their side and outline, then
 * get a shaded face, marks clipped to the shape, a bevelled edge, and at last the cuts that run
 * through that edge. Poles, bones, tusks and leaves are painted along the x axis and swung into
 * place by a shared helper. Marks come from noise and generators seeded by the caller, so an added
 * or moved random draw changes the marks that follow it.
 */
#include "widgets/Materials.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Random.h"
#include "paint/Noise.h"

namespace art {
namespace {

constexpr double inkWidth = 1.3;

Vec2 somewhereIn(Box box, Random& random) { return box.at(random.unit(), random.unit()); }

// Paints something that lies along the x axis from 0 to its length, so that it runs between two points. It is
// flipped where that keeps its upper side, the lit one, towards the upper left.
void along(Canvas& canvas, Vec2 from, Vec2 to, const std::function<void(double length, double side)>& painting) {
    // A run to the left, {-10, 0}, gives -10 and is flipped, because the half turn alone would put
    // its upper side underneath. Straight down, {0, 10}, gives -6 and is flipped too, so that its
    // upper side faces left. Straight up, {0, -10}, gives 6 and needs no flip.
    const Vec2 run = to - from;
    const double side = run.x - run.y * 0.6 < 0 ? -1 : 1;
    // The flip acts on the local y axis, inside the turn, so both end points stay where they are.
    // `side` is handed on so that a painting can cancel the flip where a direction matters, as the
    // bend of a tusk does.
    canvas.placed({.at = from, .turn = std::atan2(run.y, run.x)},
                  [&] { canvas.stretched(1, side, [&] { painting(length(run), side); }); });
}

void bevel(Canvas& canvas, const Path& shape, Colour colour, double width) {
    // The two rims take opposite offsets, which puts them on opposite sides of the shape. The
    // light one comes second and lies on top where they meet.
    canvas.rim(shape, Vec2{-0.8, -0.8} * width, darker(colour, 0.35).alpha(0.55));
    canvas.rim(shape, Vec2{0.6, 1} * width, lighter(colour, 0.55).alpha(0.85));
}

Paint litFromAbove(Box box, Colour colour) {
    return Paint::vertical(box.top, box.bottom, lighter(colour, 0.13), darker(colour, 0.1));
}

// The ellipses are more than twice as wide as high, so that a knot lies along the grain: a size of
// 2 gives radii of 5.2 and 2.4 for the outer one.
void knot(Canvas& canvas, Vec2 at, double size, Colour colour) {
    canvas.fill(Path::ellipse(at, size * 2.6, size * 1.2), darker(colour, 0.12));
    canvas.stroke(Path::ellipse(at, size * 2.6, size * 1.2), darker(colour, 0.35).alpha(0.6), 0.6);
    canvas.fill(Path::ellipse(at, size * 1.2, size * 0.5), darker(colour, 0.45).alpha(0.8));
}

void grain(Canvas& canvas, Box box, int seed, Colour colour) {
    canvas.texture(box, [=](Vec2 point) {
        // Dividing x by 90 but y by only 5 stretches the noise to 18 times its height, which turns
        // blotches into long level streaks.
        const double ring = fractalNoise({point.x / 90, point.y / 5}, seed, 3) - 0.5;
        // The sign picks light or dark and the distance from the middle sets the strength: noise
        // of 0.7 lightens with an alpha of 0.16, noise of 0.4 darkens with 0.08.
        return (ring > 0 ? lighter(colour, 0.5) : darker(colour, 0.5)).alpha(std::abs(ring) * 0.8);
    });
    Random random(seed);
    // The number of streaks follows the area, so that large and small boards look equally dense. A
    // box of 200 by 40 gets 24 streaks and, further down, one knot.
    for (int i = 0; i < static_cast<int>(box.width() * box.height() / 330); ++i) {
        const Vec2 middle = somewhereIn(box, random), half{random.between(10, 34), random.between(-1, 1)};
        const Path streak =
            Path::taper({middle - half, middle + Vec2{0, random.between(-1.5, 1.5)}, middle + half}, {0, 1, 0});
        // A light copy slightly lower, then the dark mark over it, leaves a lit lower lip, so that
        // the mark looks cut in. Splits, pits and cracks use the same trick and need the same
        // order.
        canvas.fill(streak.moved({0, 0.8}), lighter(colour, 0.5).alpha(0.3));
        canvas.fill(streak, darker(colour, 0.5).alpha(0.45));
    }
    // A box with an area below 6000, such as 120 by 40, gets no knots.
    for (int i = 0; i < static_cast<int>(box.width() * box.height() / 6000); ++i) {
        const Vec2 at = somewhereIn(box, random);
        knot(canvas, at, random.between(1.8, 2.8), colour);
    }
}

// The splits that open in the sawn ends of a plank.
void splits(Canvas& canvas, Box box, int seed, Colour colour) {
    // The shifted seed keeps this sequence apart from the one that `grain` draws from the same
    // seed.
    Random random(seed + 1);
    for (const double end : {0.0, 1.0}) {
        const Vec2 mouth = box.at(end, random.between(0.25, 0.75));
        // The factor is 1 at the left end and -1 at the right, so both splits point inwards.
        // Capping each at a seventh of the width keeps them apart on short planks: at a width of
        // 70 none is longer than 10, while from 126 upwards the cap no longer matters.
        const Vec2 tip = mouth + Vec2{(1 - 2 * end) * std::min(random.between(8, 18), box.width() / 7), 0.6};
        const Path split = Path::polygon({mouth - Vec2{0, 1.4}, tip, mouth + Vec2{0, 1.4}});
        canvas.fill(split.moved({0, 0.9}), lighter(colour, 0.45));
        canvas.fill(split, darker(colour, 0.75));
    }
}

void pits(Canvas& canvas, Box box, int seed, Colour colour) {
    Random random(seed);
    for (int i = 0; i < static_cast<int>(box.width() * box.height() / 420); ++i) {
        const double size = random.between(0.5, 1.5);
        const Path pit = Path::ellipse(somewhereIn(box, random), size * 1.4, size);
        canvas.fill(pit.moved({0.3, 0.7}), lighter(colour, 0.6).alpha(0.45));
        canvas.fill(pit, darker(colour, 0.35).alpha(0.55));
    }
}

void cracks(Canvas& canvas, const Path& shape, int seed, Colour colour) {
    const Box box = shape.bounds();
    // A shorter side of 60 gives a reach of 14.4, and from 100 upwards it stays at 24, so that
    // large slabs don't get huge cracks.
    const double reach = std::min(std::min(box.width(), box.height()) * 0.24, 24.0);
    Random random(seed + 2);
    for (int i = 0; i < 2 + static_cast<int>((box.width() + box.height()) / 150); ++i) {
        // Cracks open at a point of the outline itself, so the shape must have a first contour
        // with points in it.
        const Vec2 mouth = random.pick(shape.contours()[0].points), inwards = box.centre() - mouth;
        const double heading = std::atan2(inwards.y, inwards.x);
        // The crack first veers to one side of the line to the centre and then to the other, which
        // makes the kink. Its two legs add up to 1.15 times the reach, so it ends well short of
        // the middle.
        const Vec2 elbow = mouth + polar(reach * 0.55, heading + random.between(0.2, 0.7));
        const Vec2 tip = elbow + polar(reach * 0.6, heading - random.between(0.2, 0.7));
        const Path crack = Path::taper({mouth, elbow, elbow, tip}, {1.8, 1, 0});
        canvas.fill(crack.moved({0.5, 0.8}), lighter(colour, 0.55).alpha(0.8));
        canvas.fill(crack, darker(colour, 0.65));
    }
}

}  // namespace

void thickness(Canvas& canvas, const Path& shape, Colour colour, double depth) {
    const auto swept = [&](const auto& paint) {
        // The slices lie one unit apart and the last is held at the exact depth: 2.5 gives offsets
        // of 0, 1, 2 and 2.5. A depth of 0 still paints one slice.
        for (int step = 0; step <= static_cast<int>(std::ceil(depth)); ++step) {
            paint(shape.moved({0, std::min<double>(step, depth)}));
        }
    };
    // The whole sweep is inked before the first fill. Alternating them would leave ink lines
    // across the side. The stroke is twice the ink width because the fills cover its inner half.
    swept([&](const Path& slice) { canvas.stroke(slice, inkColour, 2 * inkWidth); });
    swept([&](const Path& slice) { canvas.fill(slice, darker(colour, 0.45)); });
}

void castShadow(Canvas& canvas, const Path& shape, double lift) {
    // This must come before the shape is painted, which then covers the middle of the shadow. The
    // default lift of 3 moves it 0.9 right and 3.6 down, with a softness of 2.4.
    canvas.soft(shape.moved({lift * 0.3, lift * 1.2}), Colour(0x1A0A14).alpha(0.5), lift * 0.8);
}

void hollow(Canvas& canvas, const Path& shape, const Paint& floor) {
    // Half of the 1.8 stroke lies on each side of its line, and the line sits 0.9 low. Along the
    // top it therefore falls inside, where the floor hides it, and along the bottom it stays
    // visible as a lit lip.
    canvas.stroke(shape.moved({0.3, 0.9}), Colour(0xFFF3D0).alpha(0.45), 1.8);
    canvas.inked(shape, floor, 0.7, inkColour.alpha(0.85));
    canvas.innerShadow(shape, inkColour.alpha(0.55), 2, {0.6, 1.8});
}

void wood(Canvas& canvas, const Path& shape, int seed, Colour colour, double depth) {
    const Box box = shape.bounds();
    thickness(canvas, shape, colour, depth);
    canvas.fill(shape, litFromAbove(box, colour));
    // The marks are scattered over the bounding box, so the clip is what keeps them off anything
    // beside the shape.
    canvas.clipped(shape, [&] { grain(canvas, box, seed, colour); });
    bevel(canvas, shape, colour, 1.5);
    // Splits follow the bevel because they have to break its bright edge; the cracks in `stone` do
    // the same.
    canvas.clipped(shape, [&] { splits(canvas, box, seed, colour); });
}

void stone(Canvas& canvas, const Path& shape, int seed, Colour colour, double depth) {
    const Box box = shape.bounds();
    thickness(canvas, shape, colour, depth);
    canvas.fill(shape, litFromAbove(box, colour));
    canvas.clipped(shape, [&] {
        // Noise cut into steps looks like flakes knocked off the face.
        canvas.texture(box, [=](Vec2 point) {
            const double height = fractalNoise({point.x / 30, point.y / 20}, seed, 3);
            // The steep factor of 30 makes the steps: the light patch starts at a height of 0.58
            // and is at full strength before 0.59. Heights from 0.4 to 0.58 stay clear, and the
            // dark patch begins below 0.4.
            if (height > 0.5) return lighter(colour, 0.5).alpha(std::clamp((height - 0.58) * 30, 0.0, 0.22));
            return darker(colour, 0.5).alpha(std::clamp((0.4 - height) * 30, 0.0, 0.16));
        });
        pits(canvas, box, seed, colour);
    });
    // The bevel grows with the slab: 1.5 up to a height of 33, 2 at 44, and 3.5 from 77 upwards.
    bevel(canvas, shape, colour, std::clamp(box.height() / 22, 1.5, 3.5));
    canvas.clipped(shape, [&] { cracks(canvas, shape, seed, colour); });
}

void hide(Canvas& canvas, const Path& shape, int seed, Colour colour) {
    const Box box = shape.bounds();
    const Colour tan = mix(colour, 0xB8692A, 0.7);
    canvas.inked(shape, Paint::vertical(box.top, box.bottom, lighter(colour, 0.45), colour), inkWidth);
    canvas.clipped(shape, [&] {
        // Only noise above 0.45 stains the hide, and faintly: 0.65 gives an alpha of 0.084, which
        // leaves writing readable.
        canvas.texture(
            box, [=](Vec2 point) { return tan.alpha(std::max(fractalNoise(point / 34, seed) - 0.45, 0.0) * 0.42); });
    });
    canvas.innerShadow(shape, tan.alpha(0.9), std::min(box.width(), box.height()) * 0.03 + 1);
    canvas.rim(shape, {-0.6, -1.4}, darker(tan, 0.2).alpha(0.6));
}

void stitches(Canvas& canvas, const Path& seam, Colour colour, double pitch) {
    // The walk below can only stop at points of the path, so the path is first cut finely enough
    // for stitches of even length.
    const Path fine = seam.subdivided(0.4);
    Path thread;
    for (const Path::Contour& contour : fine.contours()) {
        Vec2 start = contour.points[0];
        bool showing = true;
        for (const Vec2 point : contour.points) {
            // Distance is measured straight from the last stop, not along the seam. With a pitch
            // of 7, thread and gap switch at the first point at least 3.5 away, and a shorter
            // remainder at the end of a contour stays bare.
            if (length(point - start) < pitch / 2) continue;
            if (showing) thread += Path::line({start, point});
            showing = !showing;
            start = point;
        }
    }
    canvas.stroke(thread, colour, pitch * 0.15);
}

void pole(Canvas& canvas, Vec2 from, Vec2 to, double width, int seed, Colour colour) {
    along(canvas, from, to, [&](double length, double) {
        // Within these painting functions `length` is the number passed in and hides the function
        // of that name.
        const Box box{0, -width / 2, length, width / 2};
        const Path shape = Path::rect(box, width * 0.3).wobbled(width * 0.07, 30, seed);
        canvas.inked(shape, colour, inkWidth);
        canvas.clipped(shape, [&] { grain(canvas, box, seed, colour); });
        canvas.rim(shape, {0, -width * 0.34}, darker(colour, 0.6).alpha(0.5));
        canvas.rim(shape, {0, width * 0.22}, lighter(colour, 0.6).alpha(0.55));
        // The sawn faces are centred a fifth of the width inside the ends and have a radius just
        // above that, so they cover the rim marks there.
        for (const double end : {width * 0.2, length - width * 0.2}) {
            canvas.inked(Path::ellipse({end, 0}, width * 0.22, width * 0.45), lighter(colour, 0.55), 0.6);
            canvas.stroke(Path::ellipse({end, 0}, width * 0.09, width * 0.2), colour, 0.6);
        }
    });
}

void bone(Canvas& canvas, Vec2 from, Vec2 to, double width) {
    along(canvas, from, to, [&](double length, double) {
        Path shape = Path::taper({{0, 0}, {length / 2, 0}, {length, 0}}, {width * 1.3, width * 0.9, width * 1.3});
        for (const double end : {0.0, length}) {
            // The two knobs at an end sit 0.45 widths off the axis with a radius of 0.6, so they
            // overlap each other and reach 0.6 widths past the given point.
            shape += Path::circle({end, -width * 0.45}, width * 0.6) + Path::circle({end, width * 0.45}, width * 0.6);
        }
        canvas.inked(shape, boneColour, std::min(inkWidth, width * 0.25));
        canvas.rim(shape, {-width * 0.08, -width * 0.32}, 0xD9BC8C);
        canvas.rim(shape, {width * 0.06, width * 0.14}, 0xFFFFFF);
    });
}

void tusk(Canvas& canvas, Vec2 root, Vec2 tip, double width, double bend) {
    along(canvas, root, tip, [&](double length, double side) {
        const Path shape =
            Path::taper({{0, 0}, {length / 2, length * bend * side}, {length, 0}}, {width, width * 0.75, 0.4});
        canvas.inked(shape, Paint::linear({}, {length, 0}, {{0, 0xE2C08A}, {0.45, boneColour}}), inkWidth);
        canvas.rim(shape, {0, -width * 0.3}, Colour(0xB98F5C).alpha(0.55));
        canvas.rim(shape, {0, width * 0.13}, Colour(0xFFFFFF).alpha(0.8));
    });
}

void leaf(Canvas& canvas, Vec2 stalk, Vec2 tip, double width, Colour colour, double bend) {
    along(canvas, stalk, tip, [&](double length, double side) {
        const auto bent = [&](const Path& path) {
            // The path is subdivided first, because a straight edge has no points between its ends
            // to bend. The sine is 0 at stalk and tip and 1 halfway: a length of 40 and a bend of
            // 0.08 move the middle by 3.2. Blade, shade and veins share this warp and so stay
            // aligned. The length must not be 0.
            return path.subdivided(2).warped([&](Vec2 point) {
                return point + Vec2{0, std::sin(point.x / length * std::numbers::pi) * length * bend * side};
            });
        };
        const Path shape = bent(Path::taper({{0, 0}, {length, 0}}, {0.5, width * 0.95, width * 0.8, 0}));
        const Paint green = Paint::linear({}, {length, 0}, {{0, darker(colour, 0.2)}, {1, lighter(colour, 0.3)}});
        canvas.inked(shape, green, std::min(1.1, width * 0.14), mix(inkColour, colour, 0.15));
        canvas.clipped(shape, [&] {
            // The rectangle covers only the half below the midrib; the clip trims it, and the vein
            // ends, to the blade.
            canvas.fill(bent(Path::rect({0, 0, length, width})), darker(colour, 0.5).alpha(0.3));
            for (const double share : {0.2, 0.38, 0.56, 0.72}) {
                const Vec2 fork{length * share, 0}, out{length * 0.16, width * 0.4};
                canvas.stroke(bent(Path::line({fork + out, fork, fork + Vec2{out.x, -out.y}})),
                              darker(colour, 0.45).alpha(0.45), width * 0.05);
            }
            canvas.fill(bent(Path::taper({{0, 0}, {length, 0}}, {width * 0.11, 0})), lighter(colour, 0.55));
        });
    });
}

void leafSpray(Canvas& canvas, const Placement& placement, int seed) {
    Random random(seed);
    canvas.placed(placement, [&] {
        // The outer leaves come first and the middle one last, so that it lies on top. It is also
        // the longest, at about 40 against 29 for the outermost, and the only straight one.
        for (const double angle : {-1.0, 1.0, -0.5, 0.5, 0.0}) {
            const double reach = (40 - std::abs(angle) * 11) * random.between(0.9, 1.1);
            const Colour colour = mix(0x7CCB3C, 0x2F8A3E, std::abs(angle));
            leaf(canvas, {}, polar(reach, angle + random.between(-0.1, 0.1)), reach * 0.36, colour, -0.09 * angle);
        }
    });
}

void lashing(Canvas& canvas, Vec2 at, double size) {
    for (const double turn : {0.8, -0.8}) {
        // The strands are measured for a size of 14, and the scale adapts them to any other.
        canvas.placed({.at = at, .scale = size / 14, .turn = turn}, [&] {
            for (const double y : {-1.6, 1.6}) {
                canvas.shaded(Path::rect(Box::around({0, y}, 18, 2.6), 1.3), ropeColour, 0.9, 0.75);
            }
        });
    }
}

void peg(Canvas& canvas, Vec2 at, double radius) {
    canvas.shaded(Path::circle(at, radius), 0xEBD9B0, radius * 0.5, radius * 0.35);
}

}  // namespace art
