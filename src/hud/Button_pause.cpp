#include "hud/Button_pause.h"

Button_pause::Button_pause(SceneNode& node)
    : EntityComponent(node),
      button(graphic, Assets.textures_other, {"button_pause_0", "button_pause_1"}, {.alpha = 0.8}) {
    setPosition({92.5, 30.5});
    setLayer(layers::buttons);
    button.accepts = [] {
        if (Gamevars.gamestatus != GameStatus::game) return false;
        Gamevars.disarmSkills();
        return true;
    };
}

void Button_pause::update() {
    EntityComponent::update();
    // A tutorial or the end of the level may have come while the finger was down, and their pause must hold.
    if (button.released() && Gamevars.gamestatus == GameStatus::game) Gamevars.gamepause = !Gamevars.gamepause;
}
