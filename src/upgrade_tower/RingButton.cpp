#include "upgrade_tower/RingButton.h"

#include "net/Functions.h"
#include "towers/Building.h"

namespace {

// A hidden button waits out of sight, because one opened late in a frame is drawn once where it last stood.
constexpr Point offStage{-200, -200};

}  // namespace

RingButton::RingButton(SceneNode& node, Ring ring, RingPlace place, const std::string& icon)
    : EntityComponent(node),
      ring(ring),
      img(addPicture(graphic, Assets.textures_other, icon, {.pointer = true})),
      place(place) {
    setType(EntityType::selecttower);
    setLayer(layers::buttons);
    img.node.onPress.connect(this, [this] { on_down(); });
    hide();
}

void RingButton::init(Tower_slot& slot, RingFacing facing) {
    towerID = &slot;
    setPosition(slot.position());
    slide = slideStep(place, facing);
    slideFramesLeft = ringSlideFrames;
    click_status = Touch::idle;
    showIdle();
    graphic.transform.visible = true;
}

void RingButton::hide() {
    graphic.transform.visible = false;
    setPosition(offStage);
    // Or a quick third tap would buy or sell again.
    press = {};
}

void RingButton::update() {
    EntityComponent::update();
    // A press cut off by the game leaving the screen counts for nothing, or the next touch would confirm at once.
    if (press.cancelled()) {
        click_status = beforePress;
        press = {};
    }
    if (Gamevars.gamepause || !shown()) return;
    if (!ringIsOpen()) {
        hide();
        return ringClosed();
    }
    if (slideFramesLeft > 0) {
        --slideFramesLeft;
        setPosition(position() + slide);
    }
    if (click_status == Touch::idle) showIdle();
    step(press.released());
}

bool RingButton::ringIsOpen() const {
    if (ring != Ring::menu) return towerID->imgArea;
    return towerID->building && towerID->building->imgArea;
}

void RingButton::showIdle() {
    img.transform.setScale(1.5);
    img.transform.alpha = 0.8;
    setLayer(layers::buttons);
}

void RingButton::takePress(Touch reached) {
    beforePress = click_status;
    for (EntityComponent* entity : Functions.world->ofType(EntityType::selecttower)) {
        auto& other = static_cast<RingButton&>(*entity);
        if (other.ring == ring) other.click_status = Touch::idle;
    }
    press.take();
    click_status = reached;
    setLayer(layers::openRingButton);
}
