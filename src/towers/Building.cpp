/*
 * Runs a building from the start of its construction to its sale, one step per `update`.
 * `towerMode` steers it: at 0 only construction advances, and after that each step applies a
 * pending node, lets the subclass act and then looks after the menu. A press only selects the
 * slot; the menu opens or closes when the pointer is released.
 */
#include "towers/Building.h"

#include "core/Canvas_holder.h"
#include "net/Functions.h"
#include "towers/BuildingPlaces.h"

namespace {

constexpr Point shadowAt{0, 5};

// The world must hold a `Canvas_holder` by the time a menu opens or closes.
Canvas_holder& rangeCircle() { return *Functions.world->classFirst<Canvas_holder>(); }

// The shadow comes first, so that it lies under all the rest. Returns the picture that holds them.
AnimatedSprite& withShadow(AnimatedSprite& graphic) {
    addPicture(graphic, Assets.textures_dino, "shadow tower", {.at = shadowAt});
    return graphic;
}

}  // namespace

void BuildingPicture::putOn(AnimatedSprite& sprite) const {
    sprite.transform.visible = true;
    sprite.setFrames(frames);
    sprite.setFrameRate(rate);
    sprite.repeat = motion == Motion::loops;
    // A picture on cue rests on its first frame until other code plays it; the others start at
    // once.
    if (motion == Motion::playsOnCue) {
        sprite.stopAtFrame(0);
    } else {
        sprite.playFromFrame(0);
    }
}

Building::Building(SceneNode& node, BuildingKind kind, EntityType type)
    : Defender(node),
      kind(kind),
      site(withShadow(graphic)),
      nodeStats(&statsOf(kind, 1)),
      body(addPicture(graphic, Assets.textures_dino, {})) {
    onPool = true;
    setType(type);
    setHitbox(60, 60, 30, 30);

    auto& pressArea = graphic.node.makeChild<ImageSprite>(Assets.t);
    pressArea.transform.alpha = 0;
    pressArea.node.pointerEnabled = true;
    pressArea.node.onPress.connect(this, [this] { on_down(); });
}

void Building::init(Tower_slot& slot) {
    towerID = &slot;
    slot.building = this;
    setPosition(slot.position());
    setLayer(y);

    towerMode = 0;
    nodeStats = &statsOf(kind, 1);
    changeMode = constructionSteps;
    // Flags left from an earlier use would otherwise carry over to this slot.
    loadMode = imgArea = deletetower = false;
    press = {};
    body.transform.visible = false;
    site.open();
}

void Building::update() {
    EntityComponent::update();
    if (Gamevars.gamepause) return;

    if (deletetower) Functions.world->remove(*this);
    if (towerMode == 0) construct();
    // Tested a second time because `construct` may just have finished: node 1 is then applied and
    // acts in this same step.
    if (towerMode == 0) return;
    if (loadMode) applyNode();
    act();
    handleMenu();
}

void Building::removed() { towerID->building = nullptr; }

void Building::construct() {
    --changeMode;
    // After 15 steps 45 are left, so the bar shows (60 - 45) / 60 = 0.25.
    site.showProgress(1.0 * (constructionSteps - changeMode) / constructionSteps);
    if (changeMode > 0) return;
    towerMode = 1;
    loadMode = true;
}

void Building::applyNode() {
    loadMode = false;
    // This comes first, since the body's place and `enterNode` both rely on `stats` being the new
    // node's.
    nodeStats = &statsOf(kind, towerMode);
    body.transform.setPosition(placesOf(stats().key).body);
    site.close();
    enterNode();
}

void Building::on_down() {
    if (press.held()) return;
    press.take();
    Gamevars.disarmSkills();
    Gamevars.slotname = towerID->name;
}

void Building::handleMenu() {
    if (!Input.Mouse.justReleased()) return;
    const bool tapped = press.released();
    // A release with another slot selected, or none, closes this menu if it is open.
    if (!towerID->isSelected()) {
        if (imgArea) closeMenu();
        return;
    }
    if (!tapped) return;

    Gamevars.btn_tower_sfx.play();
    if (imgArea) {
        // The press has selected this slot again, so a closing tap must also clear the selection.
        Gamevars.slotname.clear();
        closeMenu();
    } else {
        openMenu();
    }
}

void Building::openMenu() {
    Gamevars.optiontower = false;
    imgArea = true;
    rangeCircle().draw(position(), range());
    if (auto* ring = Functions.world->classFirst<RingOpener>()) ring->openMenu(*this, towerID->ringSide());
}

void Building::closeMenu() {
    imgArea = false;
    // Unless the next selection has drawn its own already, the circle is this menu's: a skill's restore box or a
    // building still going up draws none.
    rangeCircle().clearAround(position());
}
