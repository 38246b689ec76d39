/*
 * Each accepted tap raises `count` and restarts `transisi`; update() then fades to the next
 * picture or, after the last, leaves.
 */
#include "menus/Story.h"

#include "core/LoadPage.h"
#include "core/Pictures.h"

Story::Story(SceneNode& node)
    : EntityComponent(node),
      tap_text(addLabel(*this, "TAP TO CONTINUE!", {.at = {0, 256}, .scale = 0.7}, Assets.textures_story)) {
    setPosition({384, 223});
    // Built from last to first, so that the first picture lies on top.
    for (int number = pictureCount; number >= 1; --number) {
        auto& picture =
            addPicture(graphic, Assets.textures_story, "story_" + std::to_string(number), {.pointer = true});
        picture.node.onPress.connect(this, [] { Gamevars.btn_sfx.play(); });
        picture.node.onRelease.connect(this, [this] { on_up(); });
        pictures[number - 1] = &picture;
    }
}

void Story::update() {
    EntityComponent::update();
    tap_text.transform.alpha = promptBlink.tick() ? 0.5 : 1;
    // The fourth tap leaves. It must be caught before the fade, which would read a fifth picture.
    if (count == pictureCount) {
        leave();
    } else if (count > 0 && transisi < fadeFrames) {
        crossFade();
    }
}

void Story::crossFade() {
    const double progress = static_cast<double>(++transisi) / fadeFrames;
    pictures[count - 1]->transform.alpha = 1 - progress;
    pictures[count]->transform.alpha = progress;
}

void Story::leave() {
    changeScreen(GameMode::levelselect);
    for (AnimatedSprite* picture : pictures) picture->node.pointerEnabled = false;
    // Keeps later updates from leaving again.
    count = 0;
}

void Story::on_up() {
    // Taps during a fade are dropped. The counter starts full, so the first tap counts.
    if (transisi < fadeFrames) return;
    ++count;
    transisi = 0;
}
