#include "core/ScreenButtons.h"

#include "core/LoadPage.h"

void ScreenButton::leadTo(GameMode screen) {
    if (!released()) return;
    disable();
    changeScreen(screen);
}

BackButton::BackButton(NodeComponent& parent, const TextureAtlas& atlas)
    : PushButton(parent, atlas, {"button_back_out", "button_back_over", true}, {.at = {160, 36}}) {}

void BackButton::update() {
    if (released()) {
        // This button does not spring back at the release: it stays down while the curtain closes.
        showPressed();
        disable();
        changeScreen(GameMode::levelselect);
    }
    if (Gamevars.takeBackPress()) changeScreen(GameMode::levelselect);
}
