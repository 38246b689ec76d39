/*
 * Draws buttons, the marks on them and the tiles for icons. Plank and round buttons build up
 * alike: a stone setting, a dyed face that is raised or pushed in, gloss, then the caller's
 * content centred on that face. labelButton and symbolButton merely supply such content. The stone
 * keeps clear of the picture's edge, and the face moves within it, so a press changes neither the
 * size of the picture nor the place of the stone.
 */
#include "widgets/Buttons.h"

#include <numbers>

#include "paint/Lettering.h"
#include "widgets/Signs.h"

namespace art {
namespace {

using std::numbers::pi;

constexpr Colour settingColour = 0xDDD0B8;
constexpr double inkMargin = 1.5;

Path bar(Vec2 from, Vec2 to, double width) {
    return Path::taper({from, to}, {width, width}) + Path::circle(from, width / 2) + Path::circle(to, width / 2);
}

Path curvedBar(Vec2 centre, double radius, double from, double to, double width) {
    const Path spine = Path::arc(centre, radius, from, to);
    // Refers into spine, which is why the arc is kept in a named local.
    const std::vector<Vec2>& points = spine.contours()[0].points;
    return Path::taper(points, {width, width}) + Path::circle(points.front(), width / 2) +
           Path::circle(points.back(), width / 2);
}

Path crossPath(double reach, double width) {
    return bar({-reach, -reach}, {reach, reach}, width) + bar({-reach, reach}, {reach, -reach}, width);
}

Path arrowPath() {
    return Path::roundedPolygon({{-10, -4}, {-1, -4}, {-1, -11}, {11.5, 0}, {-1, 11}, {-1, 4}, {-10, 4}}, 2);
}

Path speakerPath() {
    return Path::roundedPolygon({{-11, -4}, {-6.5, -4}, {0, -10}, {0, 10}, {-6.5, 4}, {-11, 4}}, 1.6);
}

Colour dyeOf(Colour colour, Press press) { return press == Press::down ? darker(colour, 0.16) : colour; }

// A button's face stands proud of its setting until it is pushed in.
double riseOf(Press press) { return press == Press::down ? 0 : 2.6; }

// Too little of it shows to carry the cracks and pits of a slab.
void setting(Canvas& canvas, const Path& shape, Colour colour, double depth) {
    const Box box = shape.bounds();
    thickness(canvas, shape, colour, depth);
    canvas.fill(shape, Paint::vertical(box.top, box.bottom, lighter(colour, 0.35), darker(colour, 0.12)));
    canvas.rim(shape, {-0.8, -0.6}, darker(colour, 0.25));
    canvas.rim(shape, {0.6, 1}, lighter(colour, 0.9));
}

void gloss(Canvas& canvas, const Path& face, Press press) {
    const Box box = face.bounds();
    // A pushed-in face gets a shadow inside its edge in place of the highlight on its upper half.
    if (press == Press::down) return canvas.innerShadow(face, inkColour.alpha(0.6), 2, {0.4, 2});
    const Colour white = 0xFFFFFF;
    canvas.clipped(face, [&] {
        canvas.fill(Path::rect({box.left + 2.5, box.top + 2, box.right - 2.5, box.centre().y}, box.height() / 3),
                    Paint::vertical(box.top, box.centre().y, white.alpha(0.34), white.alpha(0.05)));
    });
}

void sunburst(Canvas& canvas, Colour colour) {
    constexpr int rays = 10;
    // Covers the whole canvas, so the caller must clip first, as iconTile does.
    canvas.cover(Paint::radial({0, -2}, 24, {{0, lighter(colour, 0.7)}, {0.6, colour}, {1, darker(colour, 0.3)}}));
    for (int ray = 0; ray < rays; ++ray) {
        const double angle = 2 * pi * ray / rays;
        // Each ray is 18 degrees wide and they start 36 apart, so light and dark alternate evenly.
        // The reach of 30 passes the corners of the tile's window, which are about 22 away.
        canvas.fill(Path::polygon({{}, polar(30, angle), polar(30, angle + pi / rays)}), Colour(0xFFFFFF).alpha(0.09));
    }
}

}  // namespace

Path symbolPath(Symbol symbol) {
    switch (symbol) {
        case Symbol::play: return Path::roundedPolygon({{-7, -11.5}, {12, 0}, {-7, 11.5}}, 4);
        case Symbol::pause: return Path::rect({-7.5, -9, -2, 9}, 2) + Path::rect({2, -9, 7.5, 9}, 2);
        case Symbol::back: return arrowPath().mirrored();
        case Symbol::forward: return arrowPath();
        case Symbol::cross: return crossPath(6.5, 5.5);
        case Symbol::tick: return bar({-7.5, 1}, {-2.5, 6.5}, 5.5) + bar({-2.5, 6.5}, {8, -6.5}, 5.5);
        case Symbol::soundOn:
            return speakerPath() + curvedBar({}, 4.6, -0.7, 0.7, 2.2) + curvedBar({}, 9.6, -0.8, 0.8, 2.2);
        case Symbol::soundOff: return speakerPath() + crossPath(2.8, 2.5).moved({7, 0});
    }
    // Reached just by a value outside the enum, which gives an empty path.
    return {};
}

void emboss(Canvas& canvas, const Path& shape, const Placement& placement) {
    canvas.placed(placement, [&] {
        // A dark copy slightly lower goes first and shows beneath the mark as its thickness. The
        // gradient's −8 to 10 fits shapes about 20 high; other sizes should come from the
        // placement's scale.
        canvas.inked(shape.moved({0, 1.1}), inkColour);
        canvas.inked(shape, Paint::vertical(-8, 10, 0xFFFFFF, 0xFFE9B0));
        canvas.rim(shape, {-0.3, -1.2}, 0xE2B877);
    });
}

Picture plankButton(double width, double height, Colour colour, Press press,
                    const std::function<void(Canvas&)>& content) {
    return painted(width, height, [&](Canvas& canvas) {
        constexpr double depth = 2.5;
        // Taken from the size and not from press, so the up and down pictures share their grain
        // and outline. A 200 by 60 button has seed 260.
        const int seed = static_cast<int>(width + height);
        Box rim = canvas.area().grown(-inkMargin);
        rim.bottom -= depth;
        setting(canvas, Path::hewn(rim, height * 0.24, 0.6, seed), settingColour, depth);

        const Box bed = Box{rim.left + 6, rim.top + 6, rim.right - 6, rim.bottom - 4};
        // Lifts the face by 2.6 when up, and wood gets the same amount as its thickness, so the
        // lower edge of its side stays on the bed. The content is placed by the face's centre and
        // moves along.
        const Box face = bed.moved({0, -riseOf(press)});
        const Path shape = Path::rect(face, height * 0.17);
        const Colour dye = dyeOf(colour, press);
        wood(canvas, shape, seed, dye, riseOf(press));
        // The dye half hides the grain, which would otherwise fight with the label.
        canvas.fill(Path::rect(face.grown(-1.5), height * 0.14),
                    Paint::vertical(face.top, face.bottom, lighter(dye, 0.1).alpha(0.5), darker(dye, 0.1).alpha(0.5)));
        gloss(canvas, shape, press);
        canvas.placed({face.centre()}, [&] { content(canvas); });
    });
}

Picture labelButton(std::string_view label, double width, double height, Colour colour, Press press) {
    return plankButton(width, height, colour, press, [&](Canvas& canvas) {
        TextStyle style = displayStyle(height * 0.47, 0xFFFFFF, 0xFFEDB8);
        style.bounce = 0;
        // Set before narrowed is called, so that the spacing counts when the label is fitted. A
        // 200 wide button leaves 170 for it.
        style.tracking = style.size * 0.04;
        style.outlineColour = mix(inkColour, colour, 0.14);
        letter(canvas, label, {0, -0.5}, narrowed(style, label, width - 30));
    });
}

Picture roundButton(double diameter, Colour colour, Press press, const std::function<void(Canvas&)>& content,
                    double density) {
    constexpr double depth = 2.4;
    Canvas canvas(diameter, diameter, density);
    // Leaves room for the margin and the ring's thickness. At diameter 50 the radius is 22.3 and
    // the centre −1.2, so the stone runs from −23.5 to −1.2 + 22.3 + 2.4 = 23.5.
    const double radius = diameter / 2 - inkMargin - depth / 2;
    const Path ring = Path::circle({0, -depth / 2}, radius);
    setting(canvas, ring, settingColour, depth);

    const Vec2 middle{0, -0.2 - riseOf(press) * 0.8};
    const Path face = Path::circle(middle, radius * 0.76);
    const Colour dye = dyeOf(colour, press);
    thickness(canvas, face, dye, riseOf(press) * 0.8);
    canvas.fill(face,
                Paint::radial(middle - Vec2{0.2, 0.4} * radius, radius * 1.2, lighter(dye, 0.25), darker(dye, 0.18)));
    canvas.rim(face, {0.6, 1.1}, lighter(dye, 0.55));
    gloss(canvas, face, press);
    canvas.placed({middle}, [&] { content(canvas); });
    return canvas.picture();
}

Picture symbolButton(Symbol symbol, double diameter, Colour colour, Press press) {
    return roundButton(diameter, colour, press,
                       [=](Canvas& canvas) { emboss(canvas, symbolPath(symbol), {.scale = diameter / 52}); });
}

Picture soundButton(bool on) {
    return symbolButton(on ? Symbol::soundOn : Symbol::soundOff, 50, on ? skyColour : stopColour, Press::up);
}

Path tileOutline() { return Path::rect({-18.7, -18.7, 18.7, 17.2}, 8); }

Picture tileShade(double size, double opacity) {
    // The second outline covers the tile's thickness as well. Both are filled as one path, so the
    // translucent colour does not darken twice where they overlap.
    const Path tile = (tileOutline() + tileOutline().moved({0, 1.5})).scaled(size / 40);
    return painted(size, size, [&](Canvas& canvas) { canvas.fill(tile, Colour(0x1E1626).alpha(opacity)); });
}

Picture tileLock(double size, double opacity) {
    return painted(size, size, [=](Canvas& canvas) {
        canvas.draw(tileShade(size, opacity));
        drawSign(canvas, Sign::lock, {0, -0.5}, size * 0.55);
    });
}

Picture iconTile(double size, Colour backdrop, bool lit, const std::function<void(Canvas&)>& content, double density) {
    Canvas canvas(size, size, density);
    canvas.placed({.scale = size / 40}, [&] {
        const Path window = Path::rect({-15.6, -15.6, 15.6, 14.4}, 5.4);
        setting(canvas, tileOutline(), lit ? goldColour : settingColour, 1.5);
        // The sunburst then covers the inner half of this line, which leaves 0.75 of it round the
        // window.
        canvas.stroke(window, inkColour, 1.5);
        canvas.clipped(window, [&] {
            sunburst(canvas, backdrop);
            if (lit) canvas.glow({}, 34, Colour(0xFFE070).alpha(0.8));
        });
        // Goes on before the content, which therefore lies over it. A lit tile has an even bright
        // rim, an unlit one a shadow that falls from the top.
        canvas.innerShadow(window, lit ? Colour(0xFFF6A8) : inkColour.alpha(0.5), 1.6, {0, lit ? 0 : 0.8});
        canvas.clipped(window, [&] { content(canvas); });
    });
    return canvas.picture();
}

}  // namespace art
