#pragma once

#include <string_view>

#include "widgets/Materials.h"

// A button's picture is centred on its origin and no larger than the size asked for, so that it takes no presses meant
// for a neighbour.
namespace art {

enum class Press { up, down };

// What the buttons are dyed with: go ahead, think twice, leave, look around.
inline constexpr Colour goColour = 0x62B82E;
inline constexpr Colour amberColour = 0xEE9A26;
inline constexpr Colour stopColour = 0xDB4A32;
inline constexpr Colour skyColour = 0x35A3D6;

// Shapes to put on buttons, about 20 across and centred on (0, 0).
enum class Symbol { play, pause, back, forward, cross, tick, soundOn, soundOff };
Path symbolPath(Symbol symbol);
// Paints a shape as a raised, cream-coloured mark.
void emboss(Canvas& canvas, const Path& shape, const Placement& placement = {});

// A dyed plank in a stone setting. `content` paints on its face, whose middle is (0, 0).
Picture plankButton(double width, double height, Colour colour, Press press,
                    const std::function<void(Canvas&)>& content);
Picture labelButton(std::string_view label, double width, double height, Colour colour, Press press);
// A dyed boss in a ring of stone. `content` paints on its face, whose middle is (0, 0).
Picture roundButton(double diameter, Colour colour, Press press, const std::function<void(Canvas&)>& content,
                    double density = standardDensity);
Picture symbolButton(Symbol symbol, double diameter, Colour colour, Press press);
Picture soundButton(bool on);

// A square of stone round a window of coloured light; a lit tile has a golden frame. `content` paints in the window, on
// a scale at which the whole tile is 40 across.
Picture iconTile(double size, Colour backdrop, bool lit, const std::function<void(Canvas&)>& content,
                 double density = standardDensity);
// Laid over a tile that cannot be used just now, and over one that is locked.
Picture tileShade(double size, double opacity);
Picture tileLock(double size, double opacity);
// The outline of a tile that is 40 across.
Path tileOutline();

}  // namespace art
