/*
 * Throws a ball that hits up to three dinosaurs in turn. A hit clears the target, and the next
 * step picks the nearest of the dinosaurs listed at launch and starts a new arc from there. An
 * empty target therefore asks for a bounce, while one that has lapsed ends the ball.
 */
#include "towers/shots/Stone2.h"

#include <cmath>

namespace {

const ShotKind ball{.damageClass = DamageClass::Stone2,
                    .type = EntityType::stone1,
                    .request = &Dino::attackedstone2,
                    .frames = "stone_ball_1",
                    .scale = 0.4,
                    .size = 10,
                    .launchSound = &Sounds::stone_sfx};

constexpr int hitsPerBall = 3;
constexpr double launchSearch = 300, bounceReach = 90;
constexpr double lossPerHit = 0.15;

}  // namespace

Stone2::Stone2(SceneNode& node) : LobbedShot(node, ball) {}

void Stone2::takeOff(const Launch& /*launch*/) {
    startArc();
    countdie = hitsPerBall;
    entities = lifeRefs(Gamevars.quadtree.search(Rect::around(position(), launchSearch)));
}

void Stone2::step() {
    layering();
    leaveIfOut();
    Dino* locked = target.get();
    if (!locked && !target.lapsed()) {
        chooseBounce();
    } else if (locked && touches(*locked)) {
        strike(*locked);
    } else if (!locked || locked->onDie) {
        // Its dinosaur dies, or has gone on to another life.
        shatter();
    } else {
        followArc();
    }
}

void Stone2::strike(Dino& dino) {
    hit(dino);
    // Must come before the target is cleared, since it is the value looked up. It keeps the ball
    // from bouncing back to the same dinosaur.
    std::erase(entities, target);
    target = {};
    if (--countdie == 0) shatter();

    // The value is shared, so this weakens every ball in the air, and this very hit too, which is resolved later.
    double& damage = Gamevars.damagepeluru[kind.damageClass];
    // The loss is rounded down, so 50 becomes 43 and then 37, and below about 6.7 nothing is lost.
    damage -= std::floor(lossPerHit * damage);
}

void Stone2::chooseBounce() {
    double nearest = bounceReach;
    forEachLiving(entities, [&](Dino& dino) {
        const double distance = dino.distanceToPoint(position());
        // With distances of 80, 50 and 60 the second wins; one at exactly 90 is out of reach.
        if (distance >= nearest) return;
        nearest = distance;
        target = LifeRef(&dino);
    });
    if (!target.get()) return leave();
    Gamevars.stone_ball_hit.play();
    startArc();
}

void Stone2::shatter() {
    Gamevars.stone_ball_hit.play();
    leave();
}
