#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "paint/Canvas.h"

// Texts are printable ASCII, and "\n" starts a new line. Everything here may be called from any thread.
namespace art {

enum class Align { left, centre, right };

struct TextStyle {
    // The height of an em; capitals are about 0.73 of it.
    double size = 20;
    Colour colour = 0xFFFFFF;
    // If given, the letters fade from `colour` at their top to this at their foot.
    std::optional<Colour> footColour;
    double outline = 0;
    Colour outlineColour = inkColour;
    // How far the outline is drawn out downwards, which makes the letters stand like blocks.
    double depth = 0;
    // Added to each side of every stroke.
    double weight = 0;
    // Gives the letters a lit upper edge and a shaded lower one.
    bool bevelled = false;
    // How far, as a share of the size, letters tilt and hop out of line.
    double bounce = 0;
    double tracking = 0;
    // The distance between lines, as a share of the size.
    double leading = 1.15;
    Align align = Align::centre;
};

// Fat, bevelled, outlined letters for titles and buttons.
TextStyle displayStyle(double size, Colour top = 0xFFF6B8, Colour foot = 0xFFB428);

double capitalHeight(double size);
// The width of the widest line.
double textWidth(std::string_view text, const TextStyle& style);
// The style, made smaller if need be so that the text is no wider than `width`.
TextStyle narrowed(TextStyle style, std::string_view text, double width);
// The text with spaces turned into line breaks so that no line is wider than `width`.
std::string wrapped(std::string_view text, const TextStyle& style, double width);
// The letters' outlines. x = 0 is the edge or middle that `align` names; y = 0 is halfway between the top of the first
// line's capitals and the foot of the last line's.
Path textPath(std::string_view text, const TextStyle& style);
// Letters the text with the (0, 0) of `textPath` on `at`.
void letter(Canvas& canvas, std::string_view text, Vec2 at, const TextStyle& style);
// Paints outlines from `textPath`, perhaps bent since, as `letter` would paint one line.
void letter(Canvas& canvas, const Path& letters, const TextStyle& style);

}  // namespace art
