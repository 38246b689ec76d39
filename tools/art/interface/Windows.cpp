#include "interface/Windows.h"

#include <array>

#include "core/Progress.h"
#include "hud/EndWindowPlaces.h"
#include "interface/EndScenes.h"
#include "paint/Filters.h"
#include "paint/Lettering.h"
#include "widgets/Buttons.h"
#include "widgets/Panels.h"
#include "widgets/Signs.h"

namespace art {
namespace {

// The buttons of a window stand 50 apart.
constexpr double buttonWidth = 176, buttonHeight = 47;
constexpr double berrySize = 50;
// Room round a window's frame for its leaves, its title and its shadow.
constexpr double ornamentMargin = 56;

struct WindowButton {
    const char *label, *atRest, *pressed;
    Colour colour;
};

constexpr std::array<WindowButton, 5> windowButtons{{
    {"RESUME", "button_resume_2", "button_resume_1", goColour},
    {"RESTART", "button_restart_2", "button_restart_1", amberColour},
    {"QUIT", "button_quit_2", "button_quit_1", stopColour},
    {"TRY AGAIN", "button_try_again_2", "button_try_again_1", goColour},
    {"CONTINUE", "button_continue_1", "button_continue_0", goColour},
}};

void inset(Canvas& canvas, Box box, void (*scene)(Canvas&, Box)) {
    const Path shape = Path::hewn(box, 12, 1.5, 3);
    canvas.stroke(shape, inkColour, 3.2);
    canvas.clipped(shape, [&] { scene(canvas, box); });
    canvas.innerShadow(shape, inkColour.alpha(0.4), 2.5, {0, 1});
}

Picture pauseBoard() {
    constexpr Box frame{-124, -82, 124, 136};
    return window(frame, 1, [&](Canvas& canvas) { titleSign(canvas, Box::around({0, frame.top}, 176, 48), "PAUSED"); });
}

// From the scene down, the caption, the berries, the badge and the button each have a band of their own, and the
// frame's bottom pole runs below the button.
Picture winWindow() {
    constexpr Vec2 berries = toVec2(winPlaces::berriesAt);
    constexpr Box frame{-180, -128, 180, winPlaces::continueAt.y + 36};
    return window(frame, 5, [&](Canvas& canvas) {
        inset(canvas, {-156, -112, 156, 10}, paintFeast);
        letter(canvas, "BERRIES SAVED", {berries.x, 22}, {.size = 15, .colour = darkWoodColour, .tracking = 1});
        // The berries lie on a shelf that reaches past the outer ones, a pixel higher than their middle.
        const double shelfWidth = (Progress::bestRating - 1) * winPlaces::berrySpacing + 98;
        const Box shelf = Box::around(berries - Vec2{0, 1}, shelfWidth, 60);
        castShadow(canvas, Path::rect(shelf, 6));
        plank(canvas, shelf, 12);
        banner(canvas, Box::around({0, frame.top - 2}, 270, 58), "VICTORY!", 0x3FA535);
    });
}

// The scene fills the window above its two buttons, and the frame's bottom pole runs below them.
Picture loseWindow() {
    constexpr Box frame{-170, -150, 170, losePlaces::quitAt.y + 51};
    return window(frame, 9, [&](Canvas& canvas) {
        inset(canvas, {-146, -132, 146, losePlaces::tryAgainAt.y - 33}, paintRaid);
        banner(canvas, Box::around({0, frame.top - 2}, 250, 58), "DEFEAT", 0x6A4A8C);
    });
}

// It hangs below its position, in the band between the berries and the button, so that it covers neither.
Picture perfectBadge() {
    constexpr Vec2 hangsAt{winPlaces::berriesAt.x, 110};
    return painted(250, 56,
                   [](Canvas& canvas) {
                       banner(canvas, Box::centred(184, 25), "PERFECT!", 0xD8343C);
                       for (const double side : {-1.0, 1.0})
                           drawSign(canvas, Sign::star, {side * 70, 0}, 21, side * 0.3);
                   })
        .shifted(hangsAt - toVec2(winPlaces::perfectAt));
}

Picture savedBerry() { return shadowed(signPicture(Sign::berry, berrySize), 3, {}, 0xFFE680); }

}  // namespace

Picture window(Box frame, int seed, const std::function<void(Canvas&)>& content) {
    Canvas canvas(frame.grown(ornamentMargin));
    framedHide(canvas, frame, seed);
    content(canvas);
    return canvas.picture();
}

Picture windowBackdrop() {
    return painted(384, 256, [](Canvas& canvas) { canvas.cover(0x000000); });
}

void addWindows(Catalogue& catalogue) {
    catalogue.add("black", windowBackdrop);
    catalogue.add("pause board", pauseBoard);
    catalogue.add("you win window", winWindow);
    catalogue.add("you lose window", loseWindow);
    catalogue.add("perfect", perfectBadge);
    catalogue.add("buah_0", savedBerry);
    catalogue.add("buah_1", [] { return signPicture(Sign::emptyBerry, berrySize * 0.9); });
    for (const WindowButton& button : windowButtons) {
        const auto draw = [button](Press press) {
            return labelButton(button.label, buttonWidth, buttonHeight, button.colour, press);
        };
        catalogue.add(button.atRest, [=] { return draw(Press::up); });
        catalogue.add(button.pressed, [=] { return draw(Press::down); });
    }
}

}  // namespace art
