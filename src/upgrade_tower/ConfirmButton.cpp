/*
 * Gives ring buttons their two touches. A press moves the button from idle to first, or from there
 * to armed, and the release that follows makes step() show the info box or call confirm().
 * Subclasses fill the box, supply confirm(), and end it with closeRing(), which lowers the flag
 * that RingButton checks to hide the buttons.
 */
#include "upgrade_tower/ConfirmButton.h"

#include "net/Functions.h"
#include "towers/Building.h"

ConfirmButton::ConfirmButton(SceneNode& node, Ring ring, RingPlace place, const Pictures& pictures)
    : RingButton(node, ring, place, pictures.icon),
      info(addPicture(graphic, Assets.textures_other, pictures.box, {.scale = 1.25, .alpha = 0.7, .pointer = true})) {
    // A touch on the info box counts as a touch on the button, so it can confirm too.
    info.node.onPress.connect(this, [this] { on_down(); });
}

void ConfirmButton::init(Tower_slot& slot, RingFacing facing) {
    RingButton::init(slot, facing);
    info.transform.setPosition(infoBoxOffset(slot.position(), facing));
}

void ConfirmButton::describe(std::string_view name, std::span<const std::string_view> lines) {
    addLabel(info, name, {.at = {0, -55}, .scale = 0.4, .tint = blackInk});
    // Four lines land at -30, -15, 0 and 15. A box that also has figures at 8 and 24 has room for
    // three.
    for (double offsetY = -30; const std::string_view line : lines) {
        addLabel(info, line, {.at = {0, offsetY}, .scale = 0.35, .tint = blackInk});
        offsetY += 15;
    }
}

BitmapText& ConfirmButton::addFigure(std::string_view text, double offsetY, std::uint32_t tint) {
    return addLabel(info, text, {.at = {0, offsetY}, .scale = 0.4, .align = TextAlign::TopLeft, .tint = tint});
}

void ConfirmButton::step(bool released) {
    if (!released) return;
    if (click_status == Touch::armed) {
        confirm();
    } else if (click_status == Touch::first) {
        img.transform.setScale(1.6);
        img.transform.alpha = 1;
        info.transform.visible = true;
        preview();
    }
}

void ConfirmButton::showIdle() {
    // Runs in every unpaused frame while the button is shown and idle, so pressing another button
    // of the ring closes this box.
    RingButton::showIdle();
    info.transform.visible = false;
}

void ConfirmButton::on_down() {
    // The next state is chosen from the old one before takePress() sets the whole ring, this
    // button included, to idle.
    if (takesPress()) takePress(click_status == Touch::idle ? Touch::first : Touch::armed);
}

void ConfirmButton::closeRing() {
    Gamevars.slotname.clear();
    if (ring == Ring::build) {
        towerID->imgArea = false;
        return;
    }
    towerID->building->imgArea = false;
    Gamevars.optiontower = true;
    rangeCircle().clear();
}

Canvas_holder& ConfirmButton::rangeCircle() { return *Functions.world->classFirst<Canvas_holder>(); }
