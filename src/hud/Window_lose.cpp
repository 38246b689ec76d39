/*
 * Builds the lose window in the middle of the field and polls its two buttons each update. Either
 * release goes through leaveFor(), which asks for the next screen and ends the window's input.
 */
#include "hud/Window_lose.h"

#include "core/LoadPage.h"
#include "hud/EndWindowPlaces.h"

Window_lose::Window_lose(SceneNode& node)
    : EntityComponent(node),
      bg(addBackdrop(graphic, Assets.textures_other, field.centre())),
      bg_lose(addPicture(graphic, Assets.textures_other, "you lose window", {.at = field.centre()})),
      try_again(graphic, Assets.textures_other, {"button_try_again_2", "button_try_again_1"},
                {.at = field.centre() + losePlaces::tryAgainAt}),
      quit(graphic, Assets.textures_other, {"button_quit_2", "button_quit_1"},
           {.at = field.centre() + losePlaces::quitAt}) {
    setLayer(layers::hud);
}

void Window_lose::update() {
    EntityComponent::update();
    if (try_again.released()) leaveFor(GameMode::game, try_again);
    if (quit.released()) leaveFor(GameMode::levelselect, quit);
}

void Window_lose::leaveFor(GameMode mode, PushButton& chosen) {
    changeScreen(mode);
    // Both buttons are disabled, not just the chosen one, so the choice stands while the screen
    // changes.
    try_again.disable();
    quit.disable();
    chosen.showPressed();
}
