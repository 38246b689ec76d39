/*
 * Steers shots that turn after one target in every step and end by setting that target's hit
 * request. A step picks an aim, moves through flyTowards and then lets hitIfOnTarget test the new
 * position. The acid gives up once its target dies or is gone, while the boulder remembers the
 * last aim and finishes its flight there.
 */
#include "towers/shots/HomingShots.h"

namespace {

const ShotKind acid{.damageClass = DamageClass::Peluru6,
                    .type = EntityType::peluru6,
                    .request = &Dino::attackedPeluru6,
                    .frames = FrameList::numbered("acid_spray_", 1, 3),
                    .rate = 30};

const ShotKind boulder{.damageClass = DamageClass::Stone4,
                       .type = EntityType::stone4,
                       .request = &Dino::attackedstone4,
                       .frames = "stone_ball_1",
                       .scale = 0.6,
                       .size = 30,
                       .hitSound = &Sounds::blood_sfx};

// From the target's feet.
constexpr Point boulderArrival{0, -5};

}  // namespace

void HomingShot::takeOff(const Launch& launch) { speed = launch.speed; }

void HomingShot::flyTowards(Point aim, Point arrival) {
    const Point way = aim - position();
    pointAlong(way);
    // Squared lengths are compared, and strictly: with speed 5 and a way of (3, 4), 25 < 25 fails,
    // so the shot takes a full step onto the aim and jumps to `arrival` in the next one.
    const bool arrives = way.x * way.x + way.y * way.y < speed * speed;
    setPosition(arrives ? arrival : position() + withLength(way, speed));
}

void HomingShot::hitIfOnTarget() {
    Dino* dino = target.get();
    if (!dino || !overlaps(*dino) || dino->type() == EntityType::armydie) return;
    hit(*dino);
    leave();
}

Peluru6::Peluru6(SceneNode& node) : HomingShot(node, acid) {}

void Peluru6::step() {
    leaveIfOut();
    const Dino* dino = target.get();
    if (!dino || dino->onDie) return leave();
    flyTowards(aimPointOn(*dino), aimPointOn(*dino));

    // It rides on its target until an earlier acid has been resolved, which one that has left at a gate never does.
    const bool waitsItsTurn = dino->attackedPeluru6 && dino->inWorld();
    if (!waitsItsTurn) hitIfOnTarget();
}

Stone4::Stone4(SceneNode& node) : HomingShot(node, boulder) {}

void Stone4::takeOff(const Launch& launch) {
    HomingShot::takeOff(launch);
    lastAim = aimPointOn(*launch.target);
    targetDie = false;
}

void Stone4::step() {
    leaveIfOut();
    // Judged with the `targetDie` of the step before. Exact equality works because flyTowards sets
    // the position to `lastAim` itself on arrival.
    if (targetDie && position() == lastAim) leave();

    const Dino* dino = target.get();
    targetDie = !dino || dino->onDie;
    if (!targetDie) lastAim = aimPointOn(*dino);
    flyTowards(lastAim, targetDie ? lastAim : dino->position() + boulderArrival);
    hitIfOnTarget();
}
