/*
 * Builds the layered sprites of one dinosaur and switches them as its state changes. The sprites
 * are made once, and `reset` must bring back whatever an earlier life altered before they are
 * shown again. While it lives, `face` picks the body's frames from a gait and a facing, and
 * remembers both; `startDying` then takes over the body without touching that memory.
 */
#include "dino/DinoPictures.h"

#include "core/Pictures.h"
#include "dino/Species.h"
#include "platform/Random.h"

namespace {

constexpr double shadowFade = 0.05;
constexpr double halfBarWidth = healthBarWidth / 2;

AnimatedSprite& addBarPart(NodeComponent& parent, const char* name, const SpeciesLook& look) {
    return addPicture(parent, Assets.textures_dino, name, {.at = {0, look.barHeight}});
}

}  // namespace

// Members are initialised in the order in which the class declares them, so the stacking follows
// the header, not this list.
DinoPictures::DinoPictures(NodeComponent& parent, const SpeciesLook& look, bool flying)
    : blood(addPicture(parent, Assets.textures_dino, FrameList::numbered("darah_sedang_", 1, 12),
                       {.at = {0, -40}, .repeat = false})),
      beam(addPicture(parent, Assets.textures_other, {}, {.rate = 20, .repeat = false})),
      shadow(addPicture(parent, Assets.textures_dino, "shadow dino")),
      effect_egg(addPicture(parent, Assets.textures_other, FrameList::numbered("effect_egg_", 0, 4),
                            {.at = {0, eggHeight}, .rate = 10})),
      img(addPicture(parent, Assets.textures_dino, {})),
      bar_bg(addBarPart(parent, "hp_bar_dino_1", look)),
      bar_mid(addBarPart(parent, "hp_bar_dino_2", look)),
      bar_front(addBarPart(parent, "hp_bar_dino_3", look)),
      look(look),
      flying(flying) {
    shadow.transform.scaleX = look.shadowScale;
}

void DinoPictures::reset() {
    blood.transform.visible = false;
    beam.transform.visible = false;
    shadow.transform.y = shadowHeight + (flying ? Species::flightHeight : 0);
    shadow.transform.alpha = 1;
    showEgg(false);
    showBar(true);
    showHealth(1);
    // Dying changes the body's frames, rate and repeat but not `gait`, so without this `face`
    // could take the walk for still set and leave the death pictures.
    gait = nullptr;
    face(Facing::left, look.walk);
}

void DinoPictures::face(Facing newFacing, const Gait& newGait) {
    const FrameList& frames = newGait.frames(newFacing);
    // Compares addresses, so facings that share one list turn without restarting the stride.
    if (!gait || &gait->frames(currentFacing) != &frames) img.setFrames(frames);
    if (gait != &newGait) {
        img.setFrameRate(newGait.rate);
        img.repeat = newGait.repeat;
    }
    gait = &newGait;
    currentFacing = newFacing;
    img.transform.scaleX = newFacing == Facing::right ? -1 : 1;
    img.transform.setPosition(newGait.offset(newFacing));
}

void DinoPictures::changeSkin(const Gait& newGait) {
    if (gait == &newGait) return;
    // Read before `face`, which may restart the animation.
    const int stride = img.currentFrame();
    face(currentFacing, newGait);
    img.playFromFrame(stride);
}

// The bar shrinks towards its left end.
void DinoPictures::showHealth(double fraction) {
    bar_mid.transform.scaleX = fraction;
    // At a fraction of 0.25 the centre moves left by 0.75 of the half width, so the left end stays
    // put.
    bar_mid.transform.x = -(halfBarWidth - halfBarWidth * fraction);
}

void DinoPictures::showEgg(bool egg) {
    effect_egg.transform.visible = egg;
    img.transform.visible = !egg;
}

void DinoPictures::startDying() {
    // A flyer has dropped to its shadow.
    shadow.transform.y = shadowHeight;
    showBar(false);

    img.setFrames(look.die);
    img.setFrameRate(look.dieRate);
    img.repeat = false;
    // Facing right is always mirrored, any other facing half the time.
    img.transform.scaleX = currentFacing == Facing::right || randomUnit() < 0.5 ? -1 : 1;

    blood.transform.visible = true;
    blood.playFromFrame(0);
}

void DinoPictures::fadeShadow() { shadow.transform.alpha -= shadowFade; }

void DinoPictures::showBar(bool visible) {
    for (AnimatedSprite* part : {&bar_bg, &bar_mid, &bar_front}) part->transform.visible = visible;
}
