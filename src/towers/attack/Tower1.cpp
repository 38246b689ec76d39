#include "towers/attack/Tower1.h"

#include "towers/shots/ArcingShots.h"
#include "towers/shots/HomingShots.h"
#include "towers/shots/StraightShots.h"

namespace {

using enum BuildingPicture::Motion;

// clang-format off
const AttackTree arrowTree{{
    // Arrow hut.
    {.body = BuildingPicture{"tower_arrow hut 100_100"},
     .firesAt = {17}, .shot = shoot<Peluru1>, .muzzles = {{0, -16}}},
    // Dual arrow hut.
    {.body = BuildingPicture{"tower_dual arrow hut 100_100"},
     .firesAt = {3}, .shot = shoot<Peluru1>, .muzzles = {{7, -36}, {-8, -36}}},
    // Poison spear.
    {.body = BuildingPicture{FrameList::picked("poisonous_thrower_tower_", {1, 4, 7, 10, 13}), 5, loops},
     .firesAt = {17}, .shot = shoot<Peluru2>, .muzzles = {{0, -36}}, .sound = &Sounds::arrow_sfx},
    // Arrow blaster.
    {.body = BuildingPicture{FrameList::picked("arrow_blaster_tower_", {1, 3, 8}), 3, playsOnCue},
     .firesAt = {2, 7, 12, 17, 22}, .shot = shoot<Peluru1>, .muzzles = {{5, -36}}, .sound = &Sounds::arrow_sfx},
    // Power arrow.
    {.body = BuildingPicture{FrameList::picked("power_arrow_tower_", {0, 1, 2, 3, 4, 5, 0}), 10, playsOnCue},
     .firesAt = {1}, .shot = shoot<Peluru4>, .muzzles = {{0, -10}}, .speed = 8, .sound = &Sounds::power_arrow_sfx},
    // Acid spray.
    {.body = BuildingPicture{FrameList::picked("acid_sprout_idle_", {0, 5, 7, 10, 0}), 10, playsOnCue},
     .firesAt = {5}, .shot = shoot<Peluru5>, .muzzles = {{0, -36}},
     .fan = {0, 45, 90, 135, 180, 225, 270, 315}, .speed = 8, .sound = &Sounds::acid_spray},
    // Toxic spurt.
    {.body = BuildingPicture{FrameList::picked("toxic_sprout_tower_", {1, 5, 7, 10, 1}), 5, playsOnCue},
     .firesAt = {1}, .shot = shoot<Peluru6>, .muzzles = {{0, -36}}, .speed = 6, .sound = &Sounds::arrow_sfx},
}};
// clang-format on

}  // namespace

Tower1::Tower1(SceneNode& node)
    : AttackTower(node, BuildingKind::Tower1, {.damage = &Progress::upgradetower1damage}, arrowTree) {}

bool Tower1::search() {
    if (stats().key != TowerKey::acid_spray) return AttackTower::search();
    // The spray goes off for any dinosaur in the square around its range, even an egg or a dying one.
    return !Gamevars.quadtree.search(Rect::around(position(), range())).empty();
}
