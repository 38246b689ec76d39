/*
 * Joins a picture, its pointer events and a pending press into a button that its owner polls
 * through `released`.
 */
#include "core/Controls.h"

// `img` is declared before `pictures`, so it reads the resting name before the move empties the
// parameter. The lambdas capture `this`, so a button must stay where it was built.
PushButton::PushButton(NodeComponent& parent, const TextureAtlas& atlas, Pictures pictures, PictureStyle style)
    : img(addPicture(parent, atlas, pictures.rest, style)), pictures(std::move(pictures)) {
    img.node.pointerEnabled = true;
    img.node.onPress.connect(this, [this] { on_down(); });
    if (this->pictures.restsWhenLeft) img.node.onPointerOut.connect(this, [this] { img.show(this->pictures.rest); });
}

bool PushButton::released() {
    if (press.cancelled()) reset();
    if (!press.released()) return false;
    reset();
    return true;
}

void PushButton::reset() {
    press = {};
    img.show(pictures.rest);
}

void PushButton::disable() {
    press = {};
    img.node.pointerEnabled = false;
    img.node.onPress.disconnectAll();
}

void PushButton::on_down() {
    if (accepts && !accepts()) return;
    Gamevars.btn_sfx.play();
    showPressed();
    press.take();
}
