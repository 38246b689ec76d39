/*
 * Takes at most one kind of action a turn: a skill, else a step of the planned building project,
 * else the next wave. The plan is kept until its project runs out or a later wave is in hand.
 */
#include "campaign/GoodPlayer.h"

#include "campaign/Skills.h"
#include "dino/Dino.h"
#include "hud/Button_spawn.h"
#include "towers/Building.h"
#include "upgrade_tower/Offer.h"

namespace {

// A wave with less than this share of its hit points left is as good as beaten.
constexpr double mopUpShare = 0.15;

double hitPointsOnField() {
    double sum = 0;
    for (const Dino* dino : Gamevars.dino_holder) sum += dino->livepoint;
    return sum;
}

}  // namespace

void GoodPlayer::act() {
    if (castSkill() || build()) return;
    if (isSafeToCall()) hand.callWave();
}

bool GoodPlayer::castSkill() {
    const std::optional<Cast> cast = chooseCast();
    if (!cast) return false;
    hand.tapSkill(cast->skill);
    if (cast->skill != Skill::eggnition) game.tap(cast->aim);
    return true;
}

bool GoodPlayer::build() {
    plan();
    if (!project || Gamevars.gamemoney < project->coinsToStart()) return false;
    const Tower_slot& slot = *slots[project->slot];
    const bool underConstruction = slot.building && slot.building->towerMode == 0;
    // Counts as acting, so no wave is called while the project's slot is still being built on.
    if (underConstruction) return true;

    if (project->sells) hand.sell(slot);
    hand.buy(slot, project->firstStep->key);
    project = planner.continuationOf(*project);
    // Forgetting the wave makes the next turn plan afresh, even within the same wave.
    if (!project) plannedFor.reset();
    return true;
}

void GoodPlayer::plan() {
    const int wave = waveInHand();
    if (plannedFor && *plannedFor >= wave) return;
    project = planner.bestProject(wave);
    plannedFor = wave;
}

int GoodPlayer::waveInHand() const {
    const int latest = wavesCalled() - 1;
    if (latest < 0) return 0;
    // Of a wave with 1000 hit points, fewer than 150 may remain, and none of its dinosaurs may
    // still be due.
    const bool beaten = !Gamevars.dino_engine && hitPointsOnField() < mopUpShare * planner.threat(latest).hitPoints;
    return beaten ? latest + 1 : latest;
}

bool GoodPlayer::isSafeToCall() const {
    // Waves count from zero, so the two are equal only before the first call or once the latest
    // wave is beaten.
    return wavesCalled() < Gamevars.buttonplay->lengtharray && waveInHand() == wavesCalled();
}
