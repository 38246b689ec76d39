/*
 * Switches the volume between 0 and 1. A press is only noted in on_down(); update() makes the
 * switch once it is released.
 */
#include "hud/Button_Mute.h"

#include "net/Functions.h"

namespace {

const TextureAtlas& atlasOf(GameMode mode) {
    switch (mode) {
        case GameMode::menu: return Assets.textures_menu;
        case GameMode::story: return Assets.textures_story;
        case GameMode::levelselect: return Assets.textures_levelselect;
        case GameMode::shop: return Assets.textures_shop;
        case GameMode::library: return Assets.textures_library;
        case GameMode::game: break;
    }
    return Assets.textures_other;
}

}  // namespace

Button_Mute::Button_Mute(SceneNode& node)
    : EntityComponent(node), img(addPicture(graphic, atlasOf(Gamevars.gamemode), {}, {.alpha = 0.8, .pointer = true})) {
    setPosition({32.5, 30.5});
    setLayer(layers::buttons);
    img.node.onPress.connect(this, [this] { on_down(); });
}

void Button_Mute::update() {
    EntityComponent::update();
    // The picture is chosen from the volume in every frame, so it also follows a change made
    // elsewhere.
    img.show(Functions.volume() == 1 ? "button_sound_1" : "button_sound_0");
    if (press.released()) Functions.setVolume(Functions.volume() == 0 ? 1 : 0);
}

void Button_Mute::on_down() {
    Gamevars.btn_sfx.play();
    // This must be asked before take() notes the new press. Only a press that isn't held yet
    // disarms the skills.
    if (!press.held()) Gamevars.disarmSkills();
    press.take();
}
