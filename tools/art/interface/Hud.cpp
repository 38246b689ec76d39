/*
 * Draws the panels, buttons and banners that lie over the level, and enters them in the atlas
 * through `addHud`. The panels are boards with empty dark slots, on which the figures are written
 * later by whoever shows them. Those that the tutorial scenes need too are public functions, so
 * that a lesson shows the very same picture as the game; the rest stay private to this file.
 */
#include "interface/Hud.h"

#include <string_view>

#include "paint/Filters.h"
#include "paint/Lettering.h"
#include "widgets/Panels.h"
#include "widgets/Signs.h"
#include "widgets/SkillIcons.h"

namespace art {
namespace {

// White figures are written on this.
constexpr Colour slateColour = 0x2E1810;
constexpr double cornerButtonSize = 50;
constexpr double skillSize = 40;

// A plank with a dark slot for a figure, and at its left end the sign of what is counted.
Picture counter(Box board, Sign sign, int seed) {
    return painted(140, 60, [=](Canvas& canvas) {
        wood(canvas, Path::hewn(board, 8, 1, seed), seed);
        // The slot is 4.5 smaller all round, which leaves a rim of wood.
        hollow(canvas, Path::rect(board.grown(-4.5), 6), slateColour);
        // Centred almost on the board's left edge, so half of the sign sticks out. The coin's
        // board begins at -42, which puts its sign from about -60 to -21, still inside the canvas
        // that ends at -70.
        canvas.draw(shadowed(signPicture(sign, 39), 1.5, {1, 1.5}), {{board.left + 1, 0}});
    });
}

void hourglass(Canvas& canvas) {
    const Path glass = Path::roundedPolygon(
        {{-5, -7}, {5, -7}, {4, -3}, {0.8, 0}, {4, 3}, {5, 7}, {-5, 7}, {-4, 3}, {-0.8, 0}, {-4, -3}}, 1.5);
    canvas.inked(glass, 0xCDEBF5, 0.8);
    // The clip gives the sand the shape of the glass: the lower heap reaches 7 to each side, but
    // the glass only 5.
    canvas.clipped(glass, [&] {
        canvas.fill(Path::rect({-6, -3.6, 6, 0}) + Path::polygon({{0, 1.5}, {7, 7}, {-7, 7}}), amberColour);
    });
    for (const double y : {-7.0, 7.0}) canvas.inked(Path::rect(Box::around({0, y}, 12, 2), 1), boneColour, 0.8);
}

// It stands above its position, clear of the bobbing arrow, and is narrow enough to stay on the screen.
Picture hintLabel() {
    constexpr Box board{-44, -58, 44, -2};
    Canvas canvas(board.grown(6));
    wood(canvas, Path::hewn(board, 9, 1, 6), 6, darkWoodColour);
    TextStyle style = displayStyle(23);
    style.leading = 1;
    letter(canvas, "START\nWAVE", board.at(0.5, 0.48), style);
    return canvas.picture();
}

Picture waveBanner(std::string_view words, Colour colour) {
    return painted(470, 130, [=](Canvas& canvas) {
        const Box band = Box::centred(330, 54);
        // The band is centred on 0, so mirroring the right end gives the left one. Both are
        // painted before the banner, which covers the roots of the leaves and tusks.
        for (const bool left : {true, false}) {
            canvas.placed({.mirrored = left}, [&] {
                leafSpray(canvas, {.at = {band.right - 28, -12}, .turn = -1.0}, 2);
                tusk(canvas, {band.right - 8, 6}, {band.right + 26, -42}, 19, 0.22);
            });
        }
        banner(canvas, band, words, colour);
    });
}

void addSkillButtons(Catalogue& catalogue) {
    // Two frames for a skill, the odd one with the flag set: frame 5 is skill 5 / 2 = 2 with true.
    // The last number is included, so the shade below carries on the row as 8.
    catalogue.addNumbered("icon_skill_", 0, 7, [](int frame) {
        return skillIcon(static_cast<Skill>(frame / 2), skillSize, frame % 2 == 1);
    });
    catalogue.add("icon_skill_8", [] { return tileShade(skillSize, 0.62); });
    catalogue.add("lock 38_38", [] { return tileLock(skillSize, 0.76); });
}

}  // namespace

Picture livesPanel() { return counter({-20, -16, 44, 14}, Sign::berry, 3); }

Picture coinPanel() { return counter({-42, -16, 29, 14}, Sign::coin, 8); }

Picture wavePanel() {
    return painted(120, 100, [](Canvas& canvas) {
        const Box waves{-48, -24, 46, 9}, clock{-48, 13, 46, 39};
        // The ropes go down first, and the boards then hide their ends. What remains to be seen is
        // the gap from 9 to 13.
        for (const double x : {-28.0, 28.0}) canvas.inked(Path::rect({x - 1.5, 0, x + 1.5, 20}), ropeColour, 1);
        for (const Box board : {waves, clock}) {
            wood(canvas, Path::hewn(board, 7, 1, 4), 4, woodColour, 2);
            hollow(canvas, Path::rect(board.grown(-3.8), 5), slateColour);
        }
        letter(canvas, "WAVE", {0, -27}, displayStyle(17));
        canvas.placed({.at = {-35, 26}, .scale = 0.9}, [&] { hourglass(canvas); });
    });
}

Picture waveButton(Press press) {
    return roundButton(54, 0xF5281E, press,
                       [](Canvas& canvas) { emboss(canvas, symbolPath(Symbol::play), {.scale = 1.05}); });
}

Picture hintArrow() {
    return painted(44, 44, [](Canvas& canvas) {
        const Path arrow =
            Path::roundedPolygon({{-8, -14}, {8, -14}, {8, -1}, {19, -1}, {0, 19}, {-19, -1}, {-8, -1}}, 3);
        canvas.shaded(arrow, goldColour, 3.5, 2.2);
    });
}

void addHud(Catalogue& catalogue) {
    catalogue.add("fruit_logo2", livesPanel);
    catalogue.add("GUI_3", coinPanel);
    catalogue.add("GUI_8", wavePanel);
    catalogue.addNumbered("button_sound_", 0, 1, [](int on) { return soundButton(on == 1); });
    catalogue.addNumbered("button_pause_", 0, 1, [](int down) {
        return symbolButton(Symbol::pause, cornerButtonSize, amberColour, down == 1 ? Press::down : Press::up);
    });
    // Here 1 means up, while for the pause button above 1 means down. The two must not be made
    // alike without changing the numbers that the game asks for.
    catalogue.addNumbered("button_start_", 0, 1, [](int up) { return waveButton(up == 1 ? Press::up : Press::down); });
    catalogue.add("start new wave", hintLabel);
    catalogue.add("start new wave2", hintArrow);
    catalogue.add("incoming wave", [] { return waveBanner("INCOMING WAVE", 0x2A86B8); });
    catalogue.add("final wave", [] { return waveBanner("FINAL WAVE!", 0xC92F2A); });
    addSkillButtons(catalogue);
}

}  // namespace art
