/*
 * Lists what the ring says of each building and what it charges, and turns its figures into
 * numbers. The table is constant: a figure holds a base and, for some rows, a pointer to the
 * Progress field that raises it, so the player's upgrades come in only when value() is called. In
 * each row the radius comes before the damage. createButtons walks the whole table, and each
 * OfferButton keeps a reference to its row.
 */
#include "upgrade_tower/Offer.h"

#include "core/Gamevars.h"

namespace {

using enum TowerKey;
using Figure = Offer::Figure;

// Used by every row from ARROW HUT to TOXIC SPURT, the poison ones included. The ranges of these
// rows are plain numbers, which no upgrade raises. With the shop's 30 in the field, 40 becomes 52.
constexpr Figure arrowDamage(int base) { return {base, &Progress::upgradetower1damage}; }
// Used by all seven fire rows. With 30 in the field, SUN TOWER's 15 becomes 19, as 450 / 100 is
// cut to 4.
constexpr Figure fireDamage(int base) { return {base, &Progress::upgradetower2damage}; }
// Used by every fire row but FIRE HUT, whose radius stays at 90 whatever is bought. With 20 in the
// field, SUN TOWER's 250 becomes 300.
constexpr Figure fireRange(int base) { return {base, &Progress::upgradetower2range}; }
// Only WILD ROOT uses this; the other two piles have a fixed radius of 120. With 20 in the field
// its circle grows from 120 to 144.
constexpr Figure rootRange(int base) { return {base, &Progress::upgradestunrange}; }

// clang-format off
constexpr Offer offers[] = {
    {arrow_hut, 100, 1, 11, "ARROW HUT",
        {"throwing arrows to", "damaging nearby", "enemies"}, {110}, arrowDamage(40), "average"},
    {dual_arrow_hut, 150, 2, 12, "DUAL ARROW HUT",
        {"add an extra man", "to double it up"}, {150}, arrowDamage(50), "fast"},
    {poison_spear, 175, 2, 13, "POISON SPEAR",
        {"poison and slow the", "enemies using the", "poison spears"}, {120}, arrowDamage(60), "average"},
    {arrow_blaster, 300, 8, 14, "ARROW BLASTER",
        {"blast an amount of", "arrows to damage", "an enemy"}, {120}, arrowDamage(40), "average", " per arrow"},
    {power_arrow, 350, 8, 15, "POWER ARROW",
        {"blast all enemies in", "it's arrow's path"}, {150}, arrowDamage(100), "slow"},
    {acid_spray, 450, 8, 16, "ACID SPRAY",
        {"spraying acid balls", "with more poison", "and slow effect"}, {120}, arrowDamage(75), "average", " per ball"},
    {toxic_spurt, 475, 8, 17, "TOXIC SPURT",
        {"rapidly shooting", "toxic projectiles", "with slow effect"}, {150}, arrowDamage(35), "very fast"},

    {fire_hut, 120, 1, 18, "FIRE HUT",
        {"throwing fire arrows", "to burn", "the enemies"}, {90}, fireDamage(25), "fast"},
    {torch_tosser, 200, 2, 19, "TORCH TOSSER",
        {"deal splash damage to", "an enemy and all", "enemies nearby it"}, fireRange(120), fireDamage(80), "average"},
    {fire_burner, 250, 2, 20, "FIRE BURNER",
        {"burn them all", "with the", "rapid fire attack"}, fireRange(90), fireDamage(35), "very fast"},
    {fire_burst, 375, 8, 23, "FIRE BURST",
        {"shoots fire projectiles", "with a critical chance", "(2.5x dmg)"}, fireRange(120), fireDamage(100), "fast"},
    {fireball_launcher, 425, 8, 24, "FIREBALL LAUNCHER",
        {"spreads fireballs to", "an enemy direction"}, fireRange(120), fireDamage(120), "average", " per ball"},
    {sun_tower, 575, 8, 22, "SUN TOWER",
        {"sun blessed tower", "with a very", "long range attack"}, fireRange(250), fireDamage(15), "very fast"},
    {tnt_tower, 500, 8, 21, "TNT TOWER",
        {"blast all enemies", "in range", "with an explosion"}, fireRange(90), fireDamage(90), "average"},

    {stone_hut, 180, 1, 4, "STONE HUT",
        {"throwing rocks", "to deal", "greater damage"}, {160}, {120}, "very slow"},
    {stone_javelin, 200, 2, 5, "STONE JAVELIN",
        {"more advance  stone", "weapon with", "more damage"}, {250}, {200}, "very slow"},
    {stone_ball, 250, 2, 6, "STONE BALL",
        {"throwing bouncy balls", "to hit", "multiple enemies"}, {150}, {80}, "average"},
    {stone_sniper, 350, 8, 7, "STONE SNIPER",
        {"long ranged, with a", "chance of a huge", "damage (4x dmg)"}, {275}, {300}, "very slow"},
    {multitarget, 425, 8, 8, "MULTITARGET",
        {"directly hit multiple", "targets at", "the same time"}, {150}, {200}, "very slow"},
    {earthshaker, 525, 8, 9, "EARTH SHAKER",
        {"shake the ground", "and", "slow them all"}, {100}, {80}, "average"},
    {smasher, 575, 8, 10, "SMASHER",
        {"throwing big stone", "with a 25%", "stun chance"}, {200}, {500}, "super slow"},

    {support_speed, 300, 6, 27, "SWIFT STONE", {"add more", "attack speed", "to nearby towers"}, {80}},
    {support_damage, 350, 6, 25, "POWER STONE", {"add more damage", "to nearby towers"}, {80}},
    {support_range, 200, 6, 26, "SHARPEYE STONE", {"add more range", "to nearby towers"}, {80}},

    {corrupt_ice, 300, 9, 28, "FREEZING PILE",
        {"freeze all enemies", "within range.", "Slowing their movement", "while on range"}, {120}},
    {corrupt_root, 350, 9, 29, "WILD ROOT",
        {"entangle enemies", "within range with roots.", "Enemies can't move", "while entangled"}, rootRange(120)},
    {corrupt_armor, 350, 9, 30, "ROTTEN MEAT PILE",
        {"reduce within range", "enemies armor.", "Enemies will receive", "more damage"}, {120}},
};
// clang-format on

}  // namespace

// The product is formed before the division, because 30 / 100 alone would be 0 in whole numbers.
// Fractions are dropped: 75 with 30 per cent gives 2250 / 100 = 22, so 97. A figure without an
// upgrade, such as STONE HUT's {120}, is its base. Gamevars is read on each call, so a text made
// from the result does not follow a later purchase.
int Offer::Figure::value() const { return base + (upgrade ? base * (Gamevars.*upgrade) / 100 : 0); }

// The table lives as long as the program, so references to its rows can be kept.
std::span<const Offer> Offer::all() { return offers; }

// The result of the search is dereferenced unchecked, so every key asked for must have a row. Were
// a key listed twice, the first row would win.
const Offer& Offer::of(TowerKey key) { return *std::ranges::find(offers, key, &Offer::key); }
