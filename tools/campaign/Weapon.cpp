/*
 * Estimates what a building does from three sources: its own stats, the table of experience, and
 * the gains from shop and stones. `Weapon::of` looks up the experience by the exact building and
 * the gains by its kind, then combines them into reach, damage and pace. The shop's upgrades are
 * read from `Gamevars` at each call, so a weapon made earlier does not follow later changes.
 */
#include "campaign/Weapon.h"

#include <algorithm>
#include <cmath>

#include "core/Gamevars.h"

namespace {

using enum TowerKey;

// What a player learns by watching a building, beyond the numbers on its button.
struct Experience {
    // Values left out of a row of the table keep the defaults below, which change nothing.
    TowerKey key;
    // The damage that one dinosaur takes in a cycle, in hits: volleys, poison and lucky shots count.
    double hits = 1;
    double targets = 1;
    double slowedPace = 1;
    double extraReach = 0;
};

constexpr double wholeCrowd = 12;

// clang-format off
constexpr Experience experiences[] = {
    // key              hits  targets     pace  reach
    {poison_spear,      1.4,  1,          0.85},
    {arrow_blaster,     4.5},
    {power_arrow,       1,    2.5},
    {acid_spray,        2,    3,          0.8},
    {toxic_spurt,       1,    1,          0.75},
    {torch_tosser,      0.8,  3},
    {fire_burst,        1.35},
    {fireball_launcher, 2.6,  2},
    {tnt_tower,         1,    wholeCrowd},
    {stone_ball,        0.8,  2.5},
    {stone_sniper,      1.4},
    {multitarget,       1,    5},
    {earthshaker,       1,    wholeCrowd, 0.8,  46},
    {corrupt_ice,       0,    1,          0.5},
};
// clang-format on

constexpr double swiftBonus = 0.25, powerBonus = 0.1, sharpeyeBonus = 0.2;
constexpr double rottenBonus = 0.2;
constexpr double rootedFrames = 90;

Experience experienceOf(TowerKey key) {
    const auto* found = std::ranges::find(experiences, key, &Experience::key);
    // A building without a row counts as one plain hit on one target.
    return found != std::end(experiences) ? *found : Experience{key};
}

// As fractions of a building's own numbers.
struct Gains {
    double reload = 0, damage = 0, range = 0;
};

double fraction(int percent) { return percent / 100.0; }

// Gains that are not named stay 0, as do all of them for the other kinds.
Gains shopGains(BuildingKind kind) {
    switch (kind) {
        case BuildingKind::Tower1: return {.damage = fraction(Gamevars.upgradetower1damage)};
        case BuildingKind::Tower2:
            return {.damage = fraction(Gamevars.upgradetower2damage), .range = fraction(Gamevars.upgradetower2range)};
        case BuildingKind::Tower3: return {.reload = fraction(Gamevars.upgradetower3speed)};
        case BuildingKind::Corrupt2:
            return {.reload = fraction(Gamevars.upgradestuncooldown), .range = fraction(Gamevars.upgradestunrange)};
        default: return {};
    }
}

// Stones add to the shop's gains and do not multiply them. With `upgradepasif1speed` at 30, a
// swift stone brings 0.25 * 1.3 = 0.325.
Gains gainsOf(BuildingKind kind, Stones stones) {
    Gains gains = shopGains(kind);
    if (stones.swift) gains.reload += swiftBonus * (1 + fraction(Gamevars.upgradepasif1speed));
    if (stones.power) gains.damage += powerBonus * (1 + fraction(Gamevars.upgradepasif2damage));
    if (stones.sharpeye) gains.range += sharpeyeBonus * (1 + fraction(Gamevars.upgradepasif3range));
    return gains;
}

// The roots come twice in a reload, but take no hold on a dinosaur that is still rooted.
double paceInRoots(double reload) {
    // Counts how many half reloads pass before roots can take hold again. A reload of 120 gives a
    // cycle of 60, so they hold 90 frames of every 120 and the pace is 0.25. The added frame
    // matters when the cycle is exactly 90: those roots come too soon, and the pace is 0.5 instead
    // of 0.
    const double cycle = reload / 2;
    return 1 - rootedFrames / (cycle * std::ceil((rootedFrames + 1) / cycle));
}

}  // namespace

Weapon Weapon::of(const BuildingStats& stats, Stones stones) {
    const Experience experience = experienceOf(stats.key);
    const Gains gains = gainsOf(stats.kind, stones);
    // Rounded up to whole frames: 50 with a gain of 0.325 is 33.75, so 34.
    const double reload = std::ceil(stats.reloadPeluru * (1 - gains.reload));
    const double hit = stats.damagePeluru * (1 + gains.damage);
    // The extra reach is added after the range gain and is not scaled by it. A hit of 20 that
    // counts 1.4 times over a reload of 50 and an offset of 6 makes 28 / 56 = 0.5 a frame. The
    // roots use the shortened reload, so swift stones affect their pace too.
    return {.reach = stats.targetArea * (1 + gains.range) + experience.extraReach,
            .hit = hit,
            .damagePerFrame = hit > 0 ? hit * experience.hits / (reload + stats.cycleOffset) : 0,
            .targets = experience.targets,
            .hitsFlyers = stats.kind != BuildingKind::Tower2,
            .slowedPace = experience.slowedPace,
            .rootedPace = stats.key == corrupt_root ? paceInRoots(reload) : 1,
            .weakening = stats.key == corrupt_armor ? 1 + rottenBonus : 1};
}
