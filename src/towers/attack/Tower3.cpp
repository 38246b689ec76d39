/*
 * Sets out the nodes of the stone line and gives two of them a list of victims in place of the
 * single target. For the multitarget and the earth shaker, `search()` fills the list, `fire()`
 * strikes those on it and `endCycle()` empties it. The other nodes go through the steps of
 * `AttackTower` unchanged.
 */
#include "towers/attack/Tower3.h"

#include <limits>

#include "towers/attack/Ground_earthquake.h"
#include "towers/shots/ArcingShots.h"
#include "towers/shots/HomingShots.h"
#include "towers/shots/Stone2.h"

namespace {

using enum BuildingPicture::Motion;

// Replaces the idle loop from the start of a cycle until `shakeEarth()` puts the loop back at
// count 25.
const BuildingPicture shakerStomp{FrameList::picked("dino_earth_shaker_attack_", {1, 3, 5, 6, 7, 9, 11}), 10,
                                  playsOnce};

// clang-format off
const AttackTree stoneTree{{
    // Stone hut.
    {.body = BuildingPicture{"tower_stone hut 100_100"},
     .firesAt = {17}, .shot = shoot<Stone1>, .muzzles = {{0, -27}}},
    // Stone javelin.
    {.body = BuildingPicture{"tower_stone javelin 100_100"},
     .firesAt = {17}, .shot = shoot<Stone3>, .muzzles = {{0, -30}}},
    // Stone ball.
    {.body = BuildingPicture{"tower_stone ball 100_100"},
     .crew = {.repeat = true},
     .firesAt = {17}, .shot = shoot<Stone2>, .muzzles = {{0, -36}}, .sound = &Sounds::arrow_sfx},
    // Stone sniper.
    {.body = BuildingPicture{"tower_stone sniper 100_100"},
     .crew = {.poses = &sniperPoses, .repeat = true},
     .firesAt = {17}, .shot = shoot<Stone3>, .muzzles = {{0, -45}}, .critical = {.oneIn = 5, .draw = 0, .factor = 4}},
    // Multitarget.
    {.body = BuildingPicture{"tower_multi target 100_100"},
     .firesAt = {1}, .shot = shoot<Stone1>, .muzzles = {{0, -50}}},
    // Earth shaker.
    {.body = BuildingPicture{FrameList::picked("dino_earth_shaker_idle_", {1, 4, 7, 10, 12}), 8, loops},
     .firesAt = {25}, .ignoresDeaths = true},
    // Smasher.
    {.body = BuildingPicture{FrameList::picked("dino_smasher_", {1, 4, 7, 10}), 5, loops},
     .crew = {.repeat = true},
     .firesAt = {17}, .shot = shoot<Stone4>, .muzzles = {{0, -28}}, .speed = 15},
}};
// clang-format on

constexpr std::size_t multitargetStones = 5, noLimit = std::numeric_limits<std::size_t>::max();
// The earth shaker is meant to strike dinosaurs well outside the circle that it shows.
constexpr int shakerExtraReach = 46;

}  // namespace

Tower3::Tower3(SceneNode& node)
    : AttackTower(node, BuildingKind::Tower3, {.reload = &Progress::upgradetower3speed}, stoneTree) {}

void Tower3::enterNode() {
    AttackTower::enterNode();
    // Victims gathered under the node before must not be struck by the new one.
    victims.clear();
}

std::optional<Point> Tower3::sight(const Dino& dino) const {
    // Looser than `sightOnField()`: a single type is refused, and the `flying` flag instead of the
    // type decides whether the height is added.
    if (dino.type() == EntityType::armydie) return std::nullopt;
    return groundPoint(dino, dino.flying);
}

bool Tower3::search() {
    if (stats().key == TowerKey::multitarget) return collectVictims(range(), multitargetStones);
    // With a range of 100, dinosaurs up to 146 away are struck, though the cracks stay within 100.
    if (stats().key == TowerKey::earthshaker) return collectVictims(range() + shakerExtraReach, noLimit);
    return AttackTower::search();
}

void Tower3::beginCycle() {
    AttackTower::beginCycle();
    if (stats().key != TowerKey::earthshaker) return;
    shakerStomp.putOn(body);
    Gamevars.earthshaker.play();
}

void Tower3::fire() {
    if (stats().key == TowerKey::multitarget) return throwAtVictims();
    // The earth shaker's node has no shot, so it must not reach `AttackTower::fire()`, which would
    // call a null pointer.
    if (stats().key == TowerKey::earthshaker) return shakeEarth();
    AttackTower::fire();
}

void Tower3::endCycle() {
    // The two nodes with victims leave `targeted` empty, so this releases them and the next step
    // searches again.
    AttackTower::endCycle();
    // The multitarget fires at count 1, but a death later in the cycle makes it search again. What
    // that finds would otherwise stay in the list for the next cycle.
    victims.clear();
}

bool Tower3::collectVictims(int reach, std::size_t most) {
    forEachDinoAround([&](Dino& dino) {
        // The first ones met fill the list, whatever path they have left. The walk itself goes on,
        // but adds nobody more.
        if (victims.size() >= most) return;
        const auto point = sightOnField(dino);
        if (point && distanceToPoint(*point) <= reach) victims.emplace_back(&dino);
    });
    return !victims.empty();
}

void Tower3::throwAtVictims() {
    forEachLiving(victims, [this](Dino& dino) { fireAt(&dino); });
    victims.clear();
}

void Tower3::shakeEarth() {
    forEachLiving(victims, [this](Dino& dino) {
        // The tower leaves the damage and a flag on the dinosaur and does not touch its health
        // here.
        dino.damageTowerEarthshaker = damage();
        dino.attackedstone3 = true;
    });
    for (const Point tile : Gamevars.earthquake_holder) {
        if (distanceToPoint(Ground_earthquake::middleOf(tile)) > range()) continue;
        auto& crack = Pool.create<Ground_earthquake>();
        crack.init(tile);
        Functions.world->add(crack);
    }
    attack().body.putOn(body);
}
