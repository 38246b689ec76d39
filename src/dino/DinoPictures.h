#pragma once

#include "dino/SpeciesLook.h"
#include "platform/AnimatedSprite.h"

// Everything that shows of one dinosaur.
class DinoPictures {
public:
    DinoPictures(NodeComponent& parent, const SpeciesLook& look, bool flying);

    // From the bottom to the top. `beam` is the ring that spreads from a boss's roar, and `img` the body.
    AnimatedSprite &blood, &beam, &shadow, &effect_egg, &img, &bar_bg, &bar_mid, &bar_front;

    // Undoes whatever an earlier life did to them.
    void reset();
    // The animation starts afresh only if this changes its pictures.
    void face(Facing newFacing, const Gait& newGait);
    // Changes the pictures in mid-stride.
    void changeSkin(const Gait& newGait);
    void showHealth(double fraction);
    // The egg takes the place of the body.
    void showEgg(bool egg);
    void startDying();
    void fadeShadow();

private:
    void showBar(bool visible);

    const SpeciesLook& look;
    bool flying;
    const Gait* gait = nullptr;
    Facing currentFacing = Facing::left;
};
