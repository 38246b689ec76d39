/*
 * Shows a crack in the middle of a tile, plays it once and takes itself out of the world. The
 * object is pooled, so `init()` has to restart both the pictures and the countdown.
 */
#include "towers/attack/Ground_earthquake.h"

#include "core/Pictures.h"
#include "data/LevelFile.h"
#include "net/Functions.h"

namespace {

constexpr int lifeSteps = 49;
// It ends blank.
const FrameList cracking = FrameList::picked("effect_earthquake_", {1, 3, 5, 7, 9, 10}) + "";

}  // namespace

Ground_earthquake::Ground_earthquake(SceneNode& node)
    : EntityComponent(node), img(addPicture(graphic, Assets.textures_other, cracking, {.rate = 10, .repeat = false})) {
    onPool = true;
    setType(EntityType::groundearthquake);
    setLayer(layers::ground);
}

Point Ground_earthquake::middleOf(Point tile) {
    return Rect{tile.x, tile.y, LevelFile::tileSize, LevelFile::tileSize}.centre();
}

void Ground_earthquake::init(Point tile) {
    setPosition(middleOf(tile));
    stepsLeft = lifeSteps;
    img.playFromFrame(0);
}

void Ground_earthquake::update() {
    EntityComponent::update();
    // The pause is tested first, so a paused update does not use up a step.
    if (!Gamevars.gamepause && --stepsLeft == 0) Functions.world->remove(*this);
}
