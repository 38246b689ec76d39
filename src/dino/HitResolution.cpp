#include "dino/HitResolution.h"

#include <cmath>

#include "effect_dinoskill/FloatingNumber.h"
#include "effect_dinoskill/Marker.h"
#include "net/Functions.h"
#include "net/Pool.h"
#include "platform/Random.h"

namespace {

using enum DamageClass;

// How long the statuses last, before the shop's upgrades.
constexpr int poisonFrames = 100, slowFrames = 50, stunFrames = 30, rootFrames = 90;
constexpr int netFrames = 120, eggFrames = 240, pushBackFrames = 140;

constexpr int poisonTickFrames = 30;
constexpr double criticalFireShot = 200, criticalJavelin = 500;
constexpr double splashPercent = 50;
constexpr double percentPerArmour = 4;
constexpr double rottenArmour = 5;
constexpr double eggSpeed = 0.1;

double percentOf(double percent, double amount) { return percent / 100 * amount; }

}  // namespace

// The order is part of the rules. Of the statuses that hold, the last sets the speed; one that ends gives the base
// speed back for a frame, whatever held before it; and only the lightning comes after the armour is renewed.
void HitResolution::run() {
    arrowLine();
    fireLine();
    stoneLine();
    corruptPiles();
    playerSkills();
}

void HitResolution::arrowLine() {
    hit(&Dino::attackedPeluru1, Peluru1);

    if (hit(&Dino::attackedPeluru2, Peluru2)) dino.freeze.start(poisonFrames);
    poison(dino.freeze, 15, 1);
    mark(Effect_poisonslowmotion.freeze, dino.freeze, dino.have_freeze);

    piercingArrow();

    if (hit(&Dino::attackedPeluru5, Peluru5)) dino.leech.start(poisonFrames);
    poison(dino.leech, 50, 2);
    mark(Effect_poisonslowmotion.leech, dino.leech, dino.have_leech);

    if (hit(&Dino::attackedPeluru6, Peluru6) && !dino.onDie) dino.slowpoison.start(poisonFrames);
    poison(dino.slowpoison, 0, 0);
    mark(Effect_poisonslowmotion.slowpoison, dino.slowpoison, dino.have_slowpoison);
}

void HitResolution::fireLine() {
    if (hit(&Dino::attackedfire1, Fire1)) showIfCritical(criticalFireShot);
    if (take(&Dino::attackedfire2) && dino.livepoint > 0) hurt(Gamevars.damagepeluru[Fire2]);
    if (take(&Dino::attackedfire2effect) && dino.livepoint > 0) torchSplash();
    hit(&Dino::attackedfire3, Fire3);
    if (hit(&Dino::attackedfire4, dino.damageTowerTNT)) Marker::put(Effect_ledakan, dino);
    if (hit(&Dino::attackedfire5, dino.damageSunTower)) Marker::put(Effect_sinarsuntower, dino);
}

void HitResolution::stoneLine() {
    hit(&Dino::attackedstone1, Stone1);
    if (hit(&Dino::attackedstone1_3, Stone3)) showIfCritical(criticalJavelin);
    hit(&Dino::attackedstone2, Stone2);

    if (hit(&Dino::attackedstone3, dino.damageTowerEarthshaker)) dino.slow.start(slowFrames);
    hold(dino.slow, slowedSpeed(0));

    if (hit(&Dino::attackedstone4, Stone4)) rollForStun();
    hold(dino.stun, 0);
}

void HitResolution::corruptPiles() {
    ice();
    root();
    rottenSmoke();
}

void HitResolution::playerSkills() {
    hit(&Dino::attackedactive1, Effect_active1);
    net();
    egg();
    pushBack();
}

bool HitResolution::hit(HitRequest request, double damage) {
    if (!take(request)) return false;
    hurt(damage);
    return true;
}

void HitResolution::hurt(double damage) { loseHitPoints(damage - absorbedOf(damage)); }

// A hit that the armour stops altogether still takes a point.
void HitResolution::loseHitPoints(double damage) {
    dino.damagepoint = damage;
    dino.livepoint -= damage > 0 ? damage : 1;
}

// Negative in the rotten smoke.
double HitResolution::absorbedOf(double damage) const {
    return std::floor(percentOf(dino.armorpoint * percentPerArmour, damage));
}

// The request stays set while any such arrow overlaps, so a passage hurts once however long it takes.
void HitResolution::piercingArrow() {
    if (!dino.attackedPeluru4) return;
    if (!dino.collide(EntityType::peluru4, dino.x, dino.y)) {
        dino.attackedPeluru4 = dino.hittedpeluru4 = false;
    } else if (!std::exchange(dino.hittedpeluru4, true)) {
        hurt(Gamevars.damagepeluru[Peluru4]);
    }
}

// The armour's share is taken of the torch's full damage.
void HitResolution::torchSplash() {
    const double damage = Gamevars.damagepeluru[Fire2];
    loseHitPoints(std::floor(percentOf(splashPercent, damage)) - absorbedOf(damage));
}

void HitResolution::showIfCritical(double threshold) {
    if (dino.damagepoint <= threshold) return;
    auto& text = Pool.create<CriticalText>();
    text.init(dino.position(), dino.damagepoint);
    Functions.world->add(text);
}

// One hit in four stuns.
void HitResolution::rollForStun() {
    if (randomBelow(4) != 3) return;
    dino.stun.start(stunFrames);
    Marker::put(Effect_pusing, dino, stunFrames, dino.look.pusing_height);
}

// A tick takes a share of the latest hit, whichever tower made it, and with the shop's upgrade a share of the
// maximum hit points.
void HitResolution::poison(TimedStatus& status, double hitPercent, double maximumPercent) {
    if (!status) return;
    hold(status, slowedSpeed(Gamevars.upgradetower1slow));
    if (status.count % poisonTickFrames != 0 || dino.livepoint <= 0) return;
    const double ofMaximum = std::floor(percentOf(maximumPercent, dino.totallivepoint));
    dino.livepoint -=
        std::floor(percentOf(hitPercent, dino.damagepoint)) + percentOf(Gamevars.upgradetower1effect, ofMaximum);
}

void HitResolution::hold(TimedStatus& status, double heldSpeed) {
    if (!status) return;
    holdSpeed(heldSpeed);
    if (status.runsOut()) dino.speed = dino.awalspeed;
}

// Pushed back, it walks at its base speed whatever holds it.
void HitResolution::holdSpeed(double heldSpeed) { dino.speed = dino.moveback ? dino.awalspeed : heldSpeed; }

double HitResolution::slowedSpeed(int bonusPercent) const {
    const double half = dino.awalspeed / 2;
    return half - percentOf(bonusPercent, half);
}

void HitResolution::ice() {
    if (take(&Dino::attackedpasif1)) dino.slowes = true;
    if (dino.slowes) {
        holdSpeed(slowedSpeed(Gamevars.upgradeslowspeed));
    } else if (dino.have_ice) {
        dino.speed = dino.awalspeed;
    }
    mark(Effect_es, dino.slowes, dino.have_ice);
}

// A root is never extended.
void HitResolution::root() {
    if (take(&Dino::attackedpasif2) && !dino.stunroot) dino.stunroot.start(rootFrames);
    hold(dino.stunroot, 0);
    mark(Effect_wildroot, dino.stunroot, dino.have_root);
}

// This also undoes, every frame, whatever armour a skill has given.
void HitResolution::rottenSmoke() {
    if (take(&Dino::attackedpasif3)) dino.reducearmor = true;
    dino.armorpoint = Dino::totalarmorpoint;
    if (dino.reducearmor) dino.armorpoint -= rottenArmour + percentOf(Gamevars.upgradearmorreduce, rottenArmour);
    mark(Effect_asapbusuk, dino.reducearmor, dino.have_rottensmoke);
}

void HitResolution::net() {
    const int frames = netFrames + Gamevars.upgradeskill2;
    if (take(&Dino::attackedactive2)) dino.stunjaring.start(frames);
    hold(dino.stunjaring, 0);
    mark(Effect_active2, static_cast<bool>(dino.stunjaring), dino.have_net, frames);
}

void HitResolution::egg() {
    if (take(&Dino::attackedactive3)) dino.removearmor.start(eggFrames);
    if (!dino.removearmor) return;
    dino.armorpoint = 0;
    hold(dino.removearmor, eggSpeed);
    // A netted egg stays put even when it is pushed back.
    if (dino.removearmor && dino.stunjaring) dino.speed = 0;
    dino.pictures.showEgg(static_cast<bool>(dino.removearmor));
}

// It heads for the point that it last passed, and in the end for the one after that again.
void HitResolution::pushBack() {
    if (take(&Dino::attackedactive4) && !dino.moveback) {
        dino.moveback.start(pushBackFrames + Gamevars.upgradeskill4);
        dino.currentPoint = std::max(dino.currentPoint - 1, 0);
    }
    if (dino.moveback && dino.moveback.runsOut()) ++dino.currentPoint;
    mark(Effect_active4, dino.moveback, dino.have_dizzy);
}

void HitResolution::mark(const MarkerKind& kind, bool holds, bool& marked, int count) {
    if (holds == marked) return;
    marked = holds;
    if (holds) {
        Marker::put(kind, dino, count);
    } else {
        Marker::takeOff(kind, dino);
    }
}

void HitResolution::mark(const MarkerKind& kind, const TimedStatus& status, bool& marked) {
    mark(kind, static_cast<bool>(status), marked);
}
