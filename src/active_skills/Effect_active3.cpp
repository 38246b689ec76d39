/*
 * Marks randomly picked dinosaurs, one each unpaused frame, and then leaves the world. With
 * `upgradeskill3` at 2 it makes 3 + 2 = 5 picks.
 */
#include "active_skills/Effect_active3.h"

#include "core/Gamevars.h"
#include "dino/Dino.h"
#include "net/Functions.h"
#include "platform/Random.h"

namespace {
constexpr int baseEggs = 3;
}

Effect_active3::Effect_active3(SceneNode& node)
    : EntityComponent(node), dino_list(lifeRefs(Gamevars.dino_holder)), picksLeft(baseEggs + Gamevars.upgradeskill3) {
    setType(EntityType::active);
}

void Effect_active3::update() {
    EntityComponent::update();
    if (Gamevars.gamepause) return;
    if (!dino_list.empty()) {
        const auto picked = dino_list.begin() + randomBelow(static_cast<int>(dino_list.size()));
        if (Dino* dino = picked->get()) dino->attackedactive3 = true;
        // Erased so that no dinosaur is picked twice. Once the list is empty, the countdown below
        // still runs to its end.
        dino_list.erase(picked);
    }
    if (--picksLeft == 0) Functions.world->remove(*this);
}
