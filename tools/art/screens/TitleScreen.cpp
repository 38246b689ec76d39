/*
 * Enters the title screen's pictures in the catalogue: the cover's landscape, its three moving
 * actors, the logo, the prompt, the quit board and its buttons. Scenes are painted in screen
 * coordinates and then shifted so that each sprite's position becomes the picture's origin.
 */
#include "paint/Filters.h"
#include "paint/Lettering.h"
#include "screens/Controls.h"
#include "screens/Logo.h"
#include "screens/Screen.h"
#include "screens/Screens.h"
#include "screens/scenes/Cover.h"
#include "widgets/Panels.h"

namespace art {
namespace {

// The cover's actors bob, so each is painted a little beyond the screen's edges.
Picture actor(void (*paint)(Canvas&), Vec2 restingPlace) {
    // The position given here must be where the sprite rests on the screen, or the actor will not
    // line up with the landscape.
    return paintedInPlace(screenArea.grown(12), restingPlace, paint);
}

Picture prompt() {
    const Picture text = painted(
        340, 80, [](Canvas& canvas) { letter(canvas, "TAP TO PLAY", {}, displayStyle(48, 0xFFFFFF, 0xFFE27A)); });
    // The shift puts the words 82 below the sprite's origin.
    return shadowed(text, 7, {0, 4}, inkColour.alpha(0.6)).shifted({0, 82});
}

Picture quitBoard() {
    // Only the board and its question are painted here. The NO and YES buttons are catalogue
    // entries of their own.
    return painted(420, 330, [](Canvas& canvas) {
        framedHide(canvas, {-140, -88, 140, 112}, 9);
        titleSign(canvas, Box::around({0, -90}, 150, 48), "QUIT");
        letter(canvas, "Leave the tribe for now?", {0, -42}, {.size = 21, .colour = 0x4A2412});
    });
}

}  // namespace

void addTitleScreen(Catalogue& catalogue) {
    catalogue.add("cover1", [] { return paintedFullScreen(paintCoverLandscape); });
    catalogue.add("cover2", [] { return actor(paintCoverRex, {690, 220}); });
    catalogue.add("cover3", [] { return actor(paintCoverClaw, {685, 460}); });
    catalogue.add("cover4", [] { return actor(paintCoverHero, {125, 400}); });
    catalogue.add("judul cover", [] { return gameLogo().shifted({-42, -50}); });
    catalogue.add("tap to play", prompt);
    catalogue.add("QUIT board", quitBoard);
    catalogue.add("button_no_2", [] { return labelButton("NO", 150, 48, goColour, Press::up); });
    catalogue.add("button_yes_2", [] { return labelButton("YES", 150, 48, stopColour, Press::up); });
    addBlack(catalogue);
    addSoundButtons(catalogue);
}

}  // namespace art
