/*
 * Turns text into outlines with FreeType and paints them on a Canvas. The glyphs are read once, in
 * ems, then scaled, tilted and set side by side to form lines, which are stacked around y = 0.
 * Measuring and layout share one rule for how far a letter moves the pen, so fitting and wrapping
 * agree with what is painted. Painting goes from back to front: the outline with its depth, the
 * face with its gradient, then the dark and light bevel edges.
 */
#include "paint/Lettering.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "base/Random.h"

namespace art {
namespace {

constexpr const char* fontFile = "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf";
// In ems. The face's own space all but vanishes between outlined words.
constexpr double spaceWidth = 0.24;

// In ems, with the baseline at y = 0.
struct Glyph {
    Path outline;
    double advance = 0;
};

// Font coordinates run upwards and the canvas runs downwards, so y is negated. FreeType takes
// plain function pointers, so the callbacks capture nothing: the path reaches them as the void
// pointer, and `at` and `step` are static.
Path pathOf(FT_Outline& outline) {
    static constexpr auto at = [](const FT_Vector* point) {
        return Vec2{static_cast<double>(point->x), -static_cast<double>(point->y)};
    };
    // Each step of the walk returns 0 to go on.
    static constexpr auto step = [](void* path, auto draw, auto... points) {
        (static_cast<Path*>(path)->*draw)(at(points)...);
        return 0;
    };
    using Point = const FT_Vector*;
    const FT_Outline_Funcs steps{
        .move_to = [](Point to, void* path) { return step(path, &Path::moveTo, to); },
        .line_to = [](Point to, void* path) { return step(path, &Path::lineTo, to); },
        .conic_to = [](Point control, Point to, void* path) { return step(path, &Path::quadTo, control, to); },
        .cubic_to = [](Point a, Point b, Point to, void* path) { return step(path, &Path::cubicTo, a, b, to); }};
    Path path;
    FT_Outline_Decompose(&outline, &steps, &path);
    return path;
}

// The face has a dot in its zero, which makes it look like an eight in small print.
Path withoutDot(const Path& zero) {
    Path ring;
    // Contours taller than half the glyph are kept: in a zero 0.7 high, a loop of 0.6 stays and a
    // dot of 0.15 goes.
    for (const Path::Contour& contour : zero.contours()) {
        const Path loop = Path::line(contour.points);
        if (loop.bounds().height() > zero.bounds().height() / 2) ring += loop;
    }
    return ring;
}

// FT_LOAD_NO_SCALE leaves measures in font units, and dividing by the units per em gives ems: 500
// of 1000 becomes 0.5. A character that fails to load is left out of the map.
std::map<char, Glyph> readGlyphs() {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, fontFile, 0, &face) != 0) {
        throw std::runtime_error(std::string("cannot read the font ") + fontFile);
    }
    const double em = face->units_per_EM;
    std::map<char, Glyph> glyphs;
    for (char character = ' '; character <= '~'; ++character) {
        if (FT_Load_Char(face, static_cast<unsigned char>(character), FT_LOAD_NO_SCALE) != 0) continue;
        glyphs[character] = {pathOf(face->glyph->outline).scaled(1 / em),
                             static_cast<double>(face->glyph->advance.x) / em};
    }
    // This frees the face too, so the outlines must have been copied into paths by now.
    FT_Done_FreeType(library);
    glyphs['0'].outline = withoutDot(glyphs['0'].outline);
    glyphs[' '].advance = spaceWidth;
    return glyphs;
}

// The font is read on the first call and kept. A character outside the range from space to '~'
// makes `at` throw std::out_of_range.
const Glyph& glyphOf(char character) {
    static const std::map<char, Glyph> glyphs = readGlyphs();
    return glyphs.at(character);
}

// The weight fattens a letter on both sides, so it counts twice. At size 40, an advance of 0.5, a
// weight of 1 and a tracking of 0.6 give 20 + 2 + 0.6 = 22.6.
double advanceOf(char character, const TextStyle& style) {
    return glyphOf(character).advance * style.size + 2 * style.weight + style.tracking;
}

// Empty text gives no parts and a separator at the very end adds none, but two separators in a row
// give an empty part between them.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream{std::string(text)};
    for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
    return parts;
}

double lineWidth(std::string_view line, const TextStyle& style) {
    // Tracking belongs between letters, so one share is taken off for the last letter.
    double width = -style.tracking;
    for (const char character : line) width += advanceOf(character, style);
    return width;
}

Path linePath(std::string_view line, const TextStyle& style) {
    const double shareBefore = style.align == Align::left ? 0 : style.align == Align::centre ? 0.5 : 1;
    double pen = style.weight - lineWidth(line, style) * shareBefore;
    Random random(line.size());
    double sway = style.bounce;
    Path path;
    for (const char character : line) {
        const Glyph& glyph = glyphOf(character);
        const Vec2 middle = Vec2{glyph.advance * style.size, -capitalHeight(style.size)} / 2;
        const double tilt = 2 * sway * random.between(0.3, 1), hop = sway * style.size * random.unit();
        // The letter turns about its own middle. Only the x of that middle is added back, so
        // capitals end up centred on y = 0: if they are 28 high, the baseline is at 14. `sway`
        // changes sign after each letter, so neighbours lean opposite ways.
        path += glyph.outline.scaled(style.size).moved(-middle).rotated(tilt).moved({pen + middle.x, hop});
        pen += advanceOf(character, style);
        sway = -sway;
    }
    return path;
}

std::vector<Path> linePaths(std::string_view text, const TextStyle& style) {
    const std::vector<std::string> lines = split(text, '\n');
    const double pitch = style.size * style.leading;
    // Centres the block on y = 0: three lines with a pitch of 40 lie at -40, 0 and 40. The cast
    // keeps the subtraction from wrapping round when there are no lines.
    double y = -pitch * (static_cast<double>(lines.size()) - 1) / 2;
    std::vector<Path> paths;
    for (const std::string& line : lines) {
        paths.push_back(linePath(line, style).moved({0, y}));
        y += pitch;
    }
    return paths;
}

void fillFattened(Canvas& canvas, const Path& letters, const Paint& paint, double by) {
    // Half of the stroke falls inside the letters, so a width of 2 * `by` adds `by` outside.
    if (by > 0) canvas.stroke(letters, paint, 2 * by);
    canvas.fill(letters, paint);
}

// Paints the edge that the letters would uncover if they slid down by `drop`.
void bevelEdge(Canvas& canvas, const Path& letters, double weight, double drop, Colour colour) {
    // The letters are painted opaque and the layer applies the opacity once; otherwise the overlap
    // of stroke and fill would show darker.
    canvas.layer(colour.a, [&] {
        fillFattened(canvas, letters, colour.alpha(1), weight);
        // A negative `drop` slides the eraser up and leaves the lower edge.
        canvas.layer(Blend::erase, 1, [&] {
            fillFattened(canvas, letters.moved({drop / 3, drop}), inkColour, weight);
        });
    });
}

}  // namespace

TextStyle displayStyle(double size, Colour top, Colour foot) {
    return {.size = size,
            .colour = top,
            .footColour = foot,
            .outline = 0.6 + size * 0.055,
            .depth = size * 0.07,
            .weight = size * 0.022,
            .bevelled = true,
            .bounce = 0.018,
            .tracking = size * 0.015};
}

double capitalHeight(double size) { return glyphOf('H').outline.bounds().height() * size; }

double textWidth(std::string_view text, const TextStyle& style) {
    double widest = 0;
    for (const std::string& line : split(text, '\n')) widest = std::max(widest, lineWidth(line, style));
    return widest;
}

// Shrinks the lengths by one factor, so the proportions hold and the text fits; text that fits
// already is not enlarged. 200 into 150 gives 0.75. Bounce and leading are shares, so they stay.
TextStyle narrowed(TextStyle style, std::string_view text, double width) {
    const double factor = std::min(1.0, width / textWidth(text, style));
    for (double* measure : {&style.size, &style.outline, &style.depth, &style.weight, &style.tracking}) {
        *measure *= factor;
    }
    return style;
}

std::string wrapped(std::string_view text, const TextStyle& style, double width) {
    std::string result;
    for (const std::string& word : split(text, ' ')) {
        // On the first line rfind finds nothing and returns npos, and adding 1 wraps that to 0, so
        // the whole result is taken. A word wider than `width` still gets a line to itself.
        const std::string lastLine = result.substr(result.rfind('\n') + 1) + ' ';
        if (!result.empty()) result += textWidth(lastLine + word, style) > width ? '\n' : ' ';
        result += word;
    }
    return result;
}

Path textPath(std::string_view text, const TextStyle& style) {
    Path path;
    for (const Path& line : linePaths(text, style)) path += line;
    return path;
}

void letter(Canvas& canvas, std::string_view text, Vec2 at, const TextStyle& style) {
    // Lines are painted one by one, so the gradient runs from top to foot colour afresh on each.
    for (const Path& line : linePaths(text, style)) letter(canvas, line.moved(at), style);
}

void letter(Canvas& canvas, const Path& letters, const TextStyle& style) {
    const Box box = letters.bounds();
    const Colour foot = style.footColour.value_or(style.colour);
    // The clip keeps the bevel's layers to the size of the letters. Its margin covers weight,
    // outline and depth, so no paint is lost.
    canvas.clipped(Path::rect(box.grown(style.weight + style.outline + style.depth + 1)), [&] {
        const int steps = static_cast<int>(std::ceil(style.depth));
        for (int step = 0; step <= steps && style.outline > 0; ++step) {
            // Copies of the outline no more than one unit apart merge into a solid side: a depth
            // of 2.8 takes 3 steps, at 0, 0.93, 1.87 and 2.8. With no depth, the `max` avoids 0 /
            // 0 and one copy is drawn.
            const Vec2 drop{0, style.depth * step / std::max(steps, 1)};
            fillFattened(canvas, letters.moved(drop), style.outlineColour, style.weight + style.outline);
        }
        // The extra 0.01 keeps the ends of the gradient apart when the letters have no height.
        fillFattened(canvas, letters, Paint::vertical(box.top, box.bottom + 0.01, style.colour, foot), style.weight);
        if (!style.bevelled) return;
        bevelEdge(canvas, letters, style.weight, -style.size * 0.045, darker(foot, 0.45).alpha(0.55));
        bevelEdge(canvas, letters, style.weight, style.size * 0.03, Colour(0xFFFFFF).alpha(0.7));
    });
}

}  // namespace art
