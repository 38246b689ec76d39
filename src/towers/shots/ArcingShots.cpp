/*
 * Describes six shots as tables and moves them with one shared `step()`. A shot follows its arc,
 * is checked for leaving the field, and then may strike the one dinosaur it was launched at. What
 * a kind does beyond the plain hit goes into `onHit()`, which the torch uses to mark walkers
 * nearby.
 */
#include "towers/shots/ArcingShots.h"

namespace {

const ShotKind arrow{.damageClass = DamageClass::Peluru1,
                     .type = EntityType::peluru1,
                     .request = &Dino::attackedPeluru1,
                     .frames = "arrow hut_54_22",
                     .scale = 0.3,
                     .launchSound = &Sounds::arrow_sfx,
                     .hitSound = &Sounds::blood_sfx};

const ShotKind spear{.damageClass = DamageClass::Peluru2,
                     .type = EntityType::peluru1,
                     .request = &Dino::attackedPeluru2,
                     .frames = "poisonous spear thrower_54_22",
                     .launchSound = &Sounds::arrow_sfx,
                     .hitSound = &Sounds::poison_sfx};

const ShotKind rock{.damageClass = DamageClass::Stone1,
                    .type = EntityType::stone1,
                    .request = &Dino::attackedstone1,
                    .frames = FrameList::numbered("stone_hut_", 0, 2),
                    .launchSound = &Sounds::stone_sfx,
                    .hitSound = &Sounds::blood_sfx};

const ShotKind javelin{.damageClass = DamageClass::Stone3,
                       .type = EntityType::stone1,
                       .request = &Dino::attackedstone1_3,
                       .frames = FrameList::numbered("stone_javelin_", 1, 3),
                       .size = 20,
                       .launchSound = &Sounds::stone_sfx,
                       .hitSound = &Sounds::blood_sfx};

// The type `fire1`, shared with the torch, is what makes `step()` remove the shot when its arc is
// over.
const ShotKind fireShot{.damageClass = DamageClass::Fire1,
                        .type = EntityType::fire1,
                        .request = &Dino::attackedfire1,
                        .frames = FrameList::numbered("fire_burner_", 1, 3),
                        .launchSound = &Sounds::fire_sfx,
                        .hitSound = &Sounds::flame_sfx};

const ShotKind torch{.damageClass = DamageClass::Fire2,
                     .type = EntityType::fire1,
                     .request = &Dino::attackedfire2,
                     .frames = FrameList::numbered("fire_torch_", 1, 3),
                     .launchSound = &Sounds::fire_sfx,
                     .hitSound = &Sounds::flame_sfx};

// The first bounds the square asked of the quadtree, the second the circle that counts: a walker
// 80 away is marked, one 100 away is not.
constexpr double splashSearch = 150, splashReach = 90;

}  // namespace

void ArcingShot::step() {
    if (followArc()) {
        // Turned only while it moves along the arc, so a shot that has landed keeps its last
        // angle.
        pointAlong(heading);
    } else if (type() == EntityType::fire1) {
        // Fire goes out where other shots stay lying.
        leave();
    }
    layering();
    leaveIfOut();

    Dino* dino = target.get();
    // Down is positive, so a shot on its way up, or level at the top, passes over its target
    // without a hit.
    const bool falling = heading.y > 0;
    // The target may be gone or dying by now; the shot then flies on and strikes nobody else. The
    // null test has to stay ahead of the uses of `dino`.
    if (!falling || !dino || dino->type() == EntityType::armydie || !overlaps(*dino)) return;
    hit(*dino);
    // Comes before `leave()`, as the torch still needs its position and target to find the
    // neighbours.
    onHit();
    leave();
}

Peluru1::Peluru1(SceneNode& node) : ArcingShot(node, arrow) {}
Peluru2::Peluru2(SceneNode& node) : ArcingShot(node, spear) {}
Stone1::Stone1(SceneNode& node) : ArcingShot(node, rock) {}
Stone3::Stone3(SceneNode& node) : ArcingShot(node, javelin) {}
Fire1::Fire1(SceneNode& node) : ArcingShot(node, fireShot) {}
Fire2::Fire2(SceneNode& node) : ArcingShot(node, torch) {}

void Fire2::onHit() {
    Gamevars.quadtree.forEachIn(Rect::around(position(), splashSearch), [this](Dino& dino) {
        // The target has had its own hit from `step()`, so the splash passes over it, as it does
        // over anything that is not walking.
        if (&dino == target.get() || dino.type() != EntityType::walking) return;
        // Sets a flag and no amount of damage.
        if (dino.distanceToPoint(position()) <= splashReach) dino.attackedfire2effect = true;
    });
}
