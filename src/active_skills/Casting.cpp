/*
 * Turns armed skills into effects at a point on the map. Casting clears the armed flag and sets
 * the cooldown flag, which the skill's button then counts down. Lightning and eggnition add an
 * effect to the world, while the other two skills only set a request flag on each dinosaur they
 * catch.
 */
#include "active_skills/Casting.h"

#include "active_skills/Effect_active1.h"
#include "active_skills/Effect_active3.h"
#include "dino/Dino.h"
#include "net/Functions.h"
#include "net/Pool.h"

namespace {

// Whether the skill was armed, in which case it now cools down and its sound plays.
bool fire(Skill skill, Sfx& sound) {
    // The flag is read and cleared in one step, so one arming gives one cast.
    if (!std::exchange(Gamevars.active[skill], false)) return false;
    Gamevars.attacked_active[skill] = true;
    sound.play();
    return true;
}

void strike(Point point) {
    auto& bolt = Pool.create<Effect_active1>();
    bolt.setup(point);
    Functions.world->add(bolt);
}

void catchLiving(Point point, HitRequest request) {
    for (Dino* dino : dinosaursAround(point)) {
        if (dino->type() != EntityType::armydie) dino->*request = true;
    }
}

}  // namespace

std::vector<Dino*> dinosaursAround(Point point) {
    std::vector<Dino*> found = Gamevars.quadtree.search(Rect::around(point, skillRadius));
    // The search covers a rectangle, whose corners lie farther away than the radius, so the
    // distance is tested as well.
    std::erase_if(found, [point](const Dino* dino) { return dino->distanceToPoint(point) > skillRadius; });
    return found;
}

void castArmedSkill(Point point) {
    if (fire(Skill::lightning, Gamevars.thunder_sfx)) strike(point);
    if (fire(Skill::entrapment, Gamevars.entangle_sfx)) catchLiving(point, &Dino::attackedactive2);
    if (fire(Skill::headKnock, Gamevars.reverse_sfx)) catchLiving(point, &Dino::attackedactive4);
}

void castEggnition() {
    Gamevars.attacked_active[Skill::eggnition] = true;
    Gamevars.eggnition_sfx.play();
    Functions.world->addNew<Effect_active3>();
}
