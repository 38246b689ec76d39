/*
 * Runs the cycle of searching and firing that the tower lines share. A step either searches or,
 * once something is found, raises `count` and fires at the counts that the node lists. Derived
 * towers supply `sight()` and may replace the search and the start, shot and end of a cycle.
 * Losing a target clears `targeting` but not `count`, and a stun skips the steps without touching
 * either.
 */
#include "towers/attack/AttackTower.h"

#include "platform/Random.h"
#include "towers/BuildingPlaces.h"

namespace {

constexpr int stunSteps = 180;

}  // namespace

AttackTower::AttackTower(SceneNode& node, BuildingKind kind, const ShopUpgrades& upgrades, const AttackTree& tree)
    : BonusReceiver(node, kind, upgrades), tree(tree), throwers{Thrower(graphic), Thrower(graphic)}, badges(graphic) {}

void AttackTower::init(Tower_slot& slot) {
    BonusReceiver::init(slot);
    releaseTarget();
    dinoeffect1 = stuntower = false;
    for (Thrower& thrower : throwers) thrower.hide();
    badges.showStun(false);
    badges.show(false);
}

void AttackTower::update() {
    BonusReceiver::update();
    if (!Gamevars.gamepause) countStun();
}

void AttackTower::dropTarget() {
    // A node that ignores deaths keeps `targeting`, so its running cycle is not broken off by a
    // new search.
    if (!attack().ignoresDeaths) releaseTarget();
}

void AttackTower::enterNode() {
    attack().body.putOn(body);
    const AttackNode::Crew& crew = attack().crew;
    const std::span<const Point> posts = crewPosts();
    // The node before may have had more figures than this one; `takePost()` brings back those that
    // are needed.
    for (Thrower& thrower : throwers) thrower.hide();
    for (std::size_t post = 0; post < posts.size(); ++post) {
        throwers[post].takePost(*crew.poses, posts[post], crew.repeat);
    }
    badges.show(true);
    releaseTarget();
    count = 0;
    // The new node may have a single muzzle, for which a leftover turn of 1 would be out of range.
    turn = 0;
}

void AttackTower::act() {
    if (stuntower) return;
    for (int step = 0; step < attack().stepsPerUpdate; ++step) nearestList();
}

void AttackTower::nearestList() {
    // Lost as at a death, so the cycle goes on at whatever it finds next.
    if (targeted.lapsed()) releaseTarget();
    if (!targeting) {
        targeting = search();
        return;
    }
    // After a target lost at count 10, the next one found starts at 11, so `beginCycle()` does not
    // run again for it.
    if (++count == 1) beginCycle();
    if (std::ranges::count(attack().firesAt, count) > 0) fire();
    // The length is worked out anew at each step. If it drops below the count in mid-cycle, the
    // cycle still ends.
    if (count >= cycleLength()) endCycle();
}

bool AttackTower::search() {
    const int reach = range();
    Dino* nearestTheGate = nullptr;
    forEachDinoAround([&](Dino& dino) {
        // Of two in range with 300 and 120 of path left, the second wins; on a tie the first one
        // found stays.
        if (nearestTheGate && dino.pathLeft() >= nearestTheGate->pathLeft()) return;
        if (const auto point = sight(dino); point && distanceToPoint(*point) <= reach) nearestTheGate = &dino;
    });
    targeted = LifeRef(nearestTheGate);
    return nearestTheGate != nullptr;
}

void AttackTower::beginCycle() {
    if (!crewPosts().empty()) throwers[turn].face(angle());
    if (attack().body.motion == BuildingPicture::Motion::playsOnCue) body.playFromFrame(0);
}

void AttackTower::fire() {
    if (attack().sound) (Gamevars.*attack().sound).play();
    fireAt(targeted.get());
    // Moves on after the shot, because `fireAt()` reads `turn`. Two muzzles give 0, 1, 0; one
    // gives 0 throughout.
    turn = (turn + 1) % attack().muzzles.size();
}

void AttackTower::fireAt(Dino* dino) {
    const Point from = position() + attack().muzzles[turn];
    const double aim = angle();
    // The damage is drawn for each shot of the fan, so one may be critical and its neighbour not.
    for (const double spread : attack().fan) attack().shot({from, aim + spread, attack().speed, dino, shotDamage()});
}

void AttackTower::endCycle() {
    count = 0;
    // Here a flyer is measured where it is, not where its shadow is.
    const Dino* target = targeted.get();
    if (!target || target->distanceToPoint(position()) > range()) releaseTarget();
}

std::span<const Point> AttackTower::crewPosts() const { return placesOf(stats().key).crew.all(); }

double AttackTower::angle() const {
    const Dino* target = targeted.get();
    return target ? Functions.angle(position(), target->drawnPosition()) : 0;
}

double AttackTower::shotDamage() const {
    const AttackNode::Critical& critical = attack().critical;
    // With `oneIn` 0 nothing is drawn. With 4, 3 and 2.5, a draw of 3 turns a damage of 10 into
    // 25.
    const bool lucky = critical.oneIn > 0 && randomBelow(critical.oneIn) == critical.draw;
    return damage() * (lucky ? critical.factor : 1);
}

void AttackTower::releaseTarget() {
    targeted = {};
    targeting = false;
}

void AttackTower::countStun() {
    // A roar during a stun does not lengthen it.
    if (std::exchange(dinoeffect1, false) && !stuntower) {
        stuntower = true;
        stuntowerCount = stunSteps;
    }
    if (!stuntower) return;
    stuntower = --stuntowerCount > 0;
    badges.showStun(stuntower);
}

Point AttackTower::groundPoint(const Dino& dino, bool isFlyer) {
    return dino.drawnPosition() + Point{0, isFlyer ? Species::flightHeight : 0.0};
}

std::optional<Point> AttackTower::sightOnField(const Dino& dino) {
    if (dino.type() != EntityType::walking && dino.type() != EntityType::flying) return std::nullopt;
    return groundPoint(dino, dino.type() == EntityType::flying);
}
