/*
 * Runs the piles that work by setting requests on nearby dinosaurs. The two aura piles share one
 * act, driven by an Aura that names the request to set and the status to clear. The wild root runs
 * a cycle instead: it collects whoever is in range, roots them in the next cycle step and then
 * waits out the reload.
 */
#include "towers/support/CorruptPiles.h"

struct Aura {
    BuildingKind kind;
    HitRequest request;
    bool Dino::*status;
    BuildingPicture picture;
};

namespace {

const Aura frost{BuildingKind::Corrupt1,
                 &Dino::attackedpasif1,
                 &Dino::slowes,
                 {FrameList::picked("corrupt_ice_tower_", {7, 9, 11, 12})}};

const Aura stench{BuildingKind::Corrupt3,
                  &Dino::attackedpasif3,
                  &Dino::reducearmor,
                  {FrameList::picked("rotten_death_meat_tower_", {5, 7, 10, 12, 13})}};

const BuildingPicture rootPicture{.frames = FrameList::picked("wild_root_tower_", {1, 4, 7, 10, 13, 1}),
                                  .motion = BuildingPicture::Motion::playsOnCue};

bool isDying(const Dino& dino) { return dino.type() == EntityType::armydie; }

}  // namespace

AuraPile::AuraPile(SceneNode& node, const Aura& aura) : BonusReceiver(node, aura.kind, {}), aura(aura) {}

void AuraPile::enterNode() { aura.picture.putOn(body); }

void AuraPile::act() {
    const int reach = range();
    forEachDinoAround([&](Dino& dino) {
        const bool held = !isDying(dino) && distanceToPoint(dino.position()) <= reach;
        // While `deletetower` is set, nothing new is asked for, and the dinosaurs in range lose
        // the status.
        if (deletetower) {
            if (held) dino.*aura.status = false;
        } else if (held) {
            dino.*aura.request = true;
        } else {
            dino.*aura.status = false;
        }
    });
}

Corrupt1::Corrupt1(SceneNode& node) : AuraPile(node, frost) {}
Corrupt3::Corrupt3(SceneNode& node) : AuraPile(node, stench) {}

Corrupt2::Corrupt2(SceneNode& node)
    : BonusReceiver(node, BuildingKind::Corrupt2,
                    {.reload = &Progress::upgradestuncooldown, .range = &Progress::upgradestunrange}) {}

void Corrupt2::enterNode() {
    rootPicture.putOn(body);
    target_array.clear();
    count = 0;
}

// The cycle runs at double speed, so the roots come about twice as often as the reload says.
void Corrupt2::act() {
    cycleStep();
    cycleStep();
}

void Corrupt2::cycleStep() {
    // With nobody in range the count stays at 0 and every cycle step looks again, so the roots
    // come soon after someone arrives. With a reload of 100, a full cycle is one collecting step
    // and 100 counted ones.
    if (target_array.empty()) return collect();
    if (++count == 1) root();
    if (count < reload()) return;
    count = 0;
    // An empty list is what sends the next cycle step back to collecting.
    target_array.clear();
    body.stopAtFrame(0);
}

void Corrupt2::collect() {
    const int reach = range();
    forEachDinoAround([&](Dino& dino) {
        if (!isDying(dino) && distanceToPoint(dino.position()) <= reach) target_array.emplace_back(&dino);
    });
}

void Corrupt2::root() {
    body.playFromFrame(0);
    Gamevars.root_sfx.play();
    forEachLiving(target_array, [](Dino& dino) {
        // Checked again, since a dinosaur may have begun to die after it was collected.
        if (!isDying(dino)) dino.attackedpasif2 = true;
    });
}
