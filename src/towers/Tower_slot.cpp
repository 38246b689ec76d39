/*
 * Joins a build place to the selection kept in `Gamevars.slotname`. A press writes or clears that
 * name and nothing more of the slot's own; the next unpaused update compares it with `name`, sets
 * the scale and opens the ring. A slot that loses the selection to another one thus learns of it
 * at its own update.
 */
#include "towers/Tower_slot.h"

#include "core/Canvas_holder.h"
#include "core/Pictures.h"
#include "net/Functions.h"

namespace {

constexpr Point placeInTile{32, 26};
constexpr double selectedScale = 1.05;

// Beyond these a ring above the slot would leave the screen.
constexpr double leftMargin = 64, rightMargin = 734, topMargin = 128;

}  // namespace

Tower_slot::Tower_slot(SceneNode& node)
    : EntityComponent(node), img(addPicture(graphic, Assets.textures_level, {}, {.pointer = true})) {
    onPool = true;
    setType(EntityType::towerslot);
    setHitbox(64, 64, 32, 32);
    setLayer(layers::ground);
    img.node.onPress.connect(this, [this] { on_down(); });
}

void Tower_slot::init(Point tile, int number) {
    name = "slot" + std::to_string(number);
    imgArea = false;
    totalprice = 0;
    building = nullptr;
    setPosition(tile + placeInTile);
    img.show("build_" + std::to_string(worldOf(Gamevars.gamelevel)));
    // Drops the scale and the visibility left from an earlier use of this object.
    img.transform = {};
}

void Tower_slot::update() {
    EntityComponent::update();
    if (Gamevars.gamepause) return;

    img.transform.visible = building == nullptr;
    if (building) return;

    const bool selected = isSelected();
    img.transform.setScale(selected ? selectedScale : 1);
    // `imgArea` still holds the last update's answer here, so the ring opens once for a selection
    // and not at every update.
    if (selected && !imgArea) openBuildRing();
    imgArea = selected;
}

bool Tower_slot::isSelected() const { return Gamevars.slotname == name; }

RingSide Tower_slot::ringSide() const {
    using enum RingFacing;
    // The sides go before the top: at x 40, y 50 everything opens to the right, while at x 400, y
    // 50 the frame stays normal and the buttons go down.
    if (x < leftMargin) return {right, right};
    if (x > rightMargin) return {left, left};
    return {.frame = normal, .buttons = y < topMargin ? down : normal};
}

void Tower_slot::on_down() {
    if (Gamevars.gamestatus != GameStatus::game || building) return;
    Gamevars.btn_tower_sfx.play();
    Gamevars.disarmSkills();
    if (isSelected()) {
        Gamevars.slotname.clear();
    } else {
        Gamevars.slotname = name;
        Functions.world->classFirst<Canvas_holder>()->clear();
    }
}

void Tower_slot::openBuildRing() {
    Gamevars.animexit = false;
    Gamevars.optiontower = false;
    if (auto* ring = Functions.world->classFirst<RingOpener>()) ring->openBuildRing(*this, ringSide());
}
