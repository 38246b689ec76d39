/*
 * Changes to the level select when its button is released, at (384, 380) on the screen.
 */
#include "hud/Button_continue.h"

#include "core/LoadPage.h"
#include "hud/EndWindowPlaces.h"

Button_continue::Button_continue(SceneNode& node)
    : EntityComponent(node), button(graphic, Assets.textures_other, {"button_continue_1", "button_continue_0"}) {
    setPosition(winPlaces::restsAt + winPlaces::continueAt);
    setLayer(layers::hud);
}

void Button_continue::update() {
    EntityComponent::update();
    if (!button.released()) return;
    changeScreen(GameMode::levelselect);
    // Disabled at once, so that the change is asked for only once.
    button.disable();
}
