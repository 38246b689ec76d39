#include "interface/Font.h"

#include <cmath>
#include <set>
#include <string>

#include "paint/Lettering.h"

namespace art {
namespace {

constexpr double lineHeight = 31;
// The game sets its texts with a tracking of -4, which takes this away again.
constexpr double padding = 4;
constexpr double letterGap = 1;
// Capitals sit a little above the middle of the line, to leave room for the tails of g and y.
constexpr double capitalsLift = 1;

// Tinted black, the edge becomes part of the stroke. So it eats into the letter as well as growing out of it, which
// keeps the eyes of a and e open in the small print of the info boxes.
constexpr double edgeOutside = 0.85, edgeInside = 0.2;
constexpr Colour edgeColour = inkColour.alpha(0.8);

const TextStyle face{.size = 26};

Picture glyph(char character, double density) {
    const std::string text(1, character);
    // An even number of image pixels puts the middle of the frame between two of them.
    const double width = 2 * std::round((textWidth(text, face) + letterGap + padding) * density / 2) / density;
    Canvas canvas(width, lineHeight, density);
    const Path outline = textPath(text, face).moved({0, -capitalsLift});
    canvas.stroke(outline, edgeColour, 2 * edgeOutside);
    canvas.fill(outline, face.colour);
    canvas.stroke(outline, edgeColour, 2 * edgeInside);
    return canvas.picture();
}

Picture word(const std::string& text) {
    const TextStyle style = displayStyle(face.size * 0.8);
    return painted(textWidth(text, style) + 2 * padding, lineHeight, [&](Canvas& canvas) {
        letter(canvas, text, {0, -capitalsLift}, style);
    });
}

}  // namespace

void addGlyphs(Catalogue& catalogue, std::string_view characters) {
    for (const char character : std::set(characters.begin(), characters.end())) {
        const auto draw = [character, density = catalogue.density] { return glyph(character, density); };
        catalogue.add(std::to_string(character), draw, Trim::none);
    }
}

void addFont(Catalogue& catalogue) {
    std::string printable;
    for (char character = ' '; character <= '~'; ++character) printable += character;
    addGlyphs(catalogue, printable);
    for (const char* name : {"attacker", "corrupted", "supportive"}) catalogue.add(name, [=] { return word(name); });
}

}  // namespace art
