/*
 * A lightning bolt that hits once, on its first update outside a pause, and leaves the world on
 * the thirtieth.
 */
#include "active_skills/Effect_active1.h"

#include "active_skills/Casting.h"
#include "core/Pictures.h"
#include "dino/Dino.h"
#include "net/Functions.h"

namespace {
constexpr int baseDamage = 250;
constexpr int lifetime = 30;
}  // namespace

// It stays on the ground's layer, so the bolt comes down behind the dinosaurs.
Effect_active1::Effect_active1(SceneNode& node)
    : EntityComponent(node),
      img(addPicture(graphic, Assets.textures_other, FrameList::numbered("effect_thunder_", 1, 9) + "",
                     {.at = boltAt, .scale = boltScale, .rate = 20, .repeat = false})) {
    onPool = true;
    setType(EntityType::active);
}

void Effect_active1::setup(Point point) {
    // A pooled bolt can be used again, so its count must start over. Left at 30, it would go on to
    // 31, and the bolt would neither hit nor be removed.
    count = 0;
    img.playFromFrame(0);
    setPosition(point);
    // This entry belongs to the damage class, not to one bolt, so each setup rewrites it for all
    // of them.
    Gamevars.damagepeluru[DamageClass::Effect_active1] = baseDamage + Gamevars.upgradeskill1;
}

void Effect_active1::update() {
    EntityComponent::update();
    if (Gamevars.gamepause) return;
    if (++count == 1) {
        for (Dino* dino : dinosaursAround(position())) {
            if (dino->type() != EntityType::outside) dino->attackedactive1 = true;
        }
    }
    if (count == lifetime) Functions.world->remove(*this);
}
