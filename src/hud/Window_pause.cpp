/*
 * The window exists throughout the level and derives its visibility from the game status and the
 * pause flag. Buttons act straight from their pointer handlers, while a press on the backdrop is
 * only noted there and settled in update(). Whatever ends the pause just clears
 * Gamevars.gamepause, and the window follows.
 */
#include "hud/Window_pause.h"

#include "core/LoadPage.h"

namespace {

void leaveFor(GameMode mode, SceneNode& button) {
    changeScreen(mode);
    button.pointerEnabled = false;
}

}  // namespace

Window_pause::Window_pause(SceneNode& node) : EntityComponent(node) {
    setPosition(field.centre());
    setLayer(layers::hud);
    addBackdrop(graphic, Assets.textures_other, {}).node.onPress.connect(this, [this] { backdropPress.take(); });
    addPicture(graphic, Assets.textures_other, "pause board", {.pointer = true});
    addButton("button_resume", -19, [](SceneNode&) { Gamevars.gamepause = false; });
    addButton("button_restart", 31, [](SceneNode& button) { leaveFor(Gamevars.gamemode, button); });
    addButton("button_quit", 81, [](SceneNode& button) { leaveFor(GameMode::levelselect, button); });
}

void Window_pause::update() {
    EntityComponent::update();
    const bool playing = Gamevars.gamestatus == GameStatus::game;
    // Must come after the base update, which sets the entity visible every frame.
    transform.visible = playing && Gamevars.gamepause;
    if (transform.visible) {
        if (backdropPress.released()) Gamevars.gamepause = false;
    } else {
        // A press left over from this pause would end the next one at once.
        backdropPress = {};
    }
    // The status is tested first, so outside play the back press is not taken here. The toggle
    // follows the visibility above, so its effect shows one update later.
    if (playing && Gamevars.takeBackPress()) Gamevars.gamepause = !Gamevars.gamepause;
}

void Window_pause::addButton(const std::string& name, double offsetY, void (*act)(SceneNode&)) {
    constexpr int rest = 0;
    constexpr int pressed = 1;
    AnimatedSprite& img =
        addPicture(graphic, Assets.textures_other, {name + "_2", name + "_1"}, {.at = {0, offsetY}, .pointer = true});
    // Frame 0 is the "_2" picture and frame 1 the "_1" picture, in the order of the list above.
    img.stopAtFrame(rest);
    // Once restart or quit has begun, a change of mind would run the level on under the curtain.
    img.node.onPress.connect(this, [&img] {
        if (Gamevars.leaving) return;
        Gamevars.btn_sfx.play();
        img.stopAtFrame(pressed);
    });
    img.node.onPointerOut.connect(this, [&img] { img.stopAtFrame(rest); });
    img.node.onRelease.connect(this, [&img, act] {
        img.stopAtFrame(rest);
        if (!Gamevars.leaving) act(img.node);
    });
}
