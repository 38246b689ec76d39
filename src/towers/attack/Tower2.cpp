#include "towers/attack/Tower2.h"

#include "towers/shots/ArcingShots.h"
#include "towers/shots/StraightShots.h"

namespace {

// The sun throws nothing. The dinosaur shows the beam when it takes the hit, and the beams keep the hum: a hit that is
// never taken, as by a dinosaur that leaves at a gate first, is never heard.
void shine(const Launch& launch) {
    launch.target->damageSunTower = launch.damage;
    launch.target->attackedfire5 = true;
}

FrameList flickering(std::string_view stem) { return FrameList::picked(stem, {1, 4, 7, 10, 12, 14}); }

// clang-format off
const AttackTree fireTree{{
    // Fire hut.
    {.body = BuildingPicture{"tower_fire hut 100_100"},
     .firesAt = {35}, .shot = shoot<Fire1>, .muzzles = {{0, -16}}},
    // Torch tosser.
    {.body = BuildingPicture{"tower_fire burner 100_100"},
     .firesAt = {20}, .shot = shoot<Fire2>, .muzzles = {{0, -30}}},
    // Fire burner.
    {.body = BuildingPicture{"tower_little magma 100_100"},
     .firesAt = {1}, .shot = shoot<Fire1>, .muzzles = {{0, -30}}},
    // Fire burst.
    {.body = BuildingPicture{"tower_fire burst 100_100"},
     .firesAt = {1}, .shot = shoot<Fire1>, .muzzles = {{0, -36}}, .critical = {.oneIn = 4, .draw = 3, .factor = 2.5}},
    // Fireball launcher. With two steps to an update, it is meant to fire twice as often as its reload says.
    {.body = BuildingPicture{flickering("fire_ball_launcher_tower_"), 10},
     .firesAt = {1}, .shot = shoot<Fire3>, .muzzles = {{0, -30}},
     .fan = {0, 15, 30, -15, -30}, .speed = 6, .sound = &Sounds::fire_sfx, .stepsPerUpdate = 2},
    // TNT tower. It blasts as it searches, and its cycle is only the wait for the next blast.
    {.body = BuildingPicture{flickering("tnt_tower_"), 10},
     .ignoresDeaths = true},
    // Sun tower.
    {.body = BuildingPicture{flickering("sun_tower_"), 5},
     .firesAt = {1}, .shot = shine},
}};
// clang-format on

}  // namespace

Tower2::Tower2(SceneNode& node)
    : AttackTower(node, BuildingKind::Tower2,
                  {.damage = &Progress::upgradetower2damage, .range = &Progress::upgradetower2range}, fireTree) {}

std::optional<Point> Tower2::sight(const Dino& dino) const {
    if (dino.type() == EntityType::armydie || dino.flying) return std::nullopt;
    return dino.drawnPosition();
}

bool Tower2::search() { return stats().key == TowerKey::tnt_tower ? blastWalkers() : AttackTower::search(); }

bool Tower2::blastWalkers() const {
    const int reach = range();
    bool blasted = false;
    forEachDinoAround([&](Dino& dino) {
        if (dino.type() != EntityType::walking || dino.distanceToPoint(position()) > reach) return;
        dino.damageTowerTNT = damage();
        dino.attackedfire4 = true;
        Gamevars.tnt_sfx.play();
        blasted = true;
    });
    return blasted;
}
