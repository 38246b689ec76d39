/*
 * Holds the fixed table of the shop's upgrades and the rules for buying and refunding them. The
 * table itself never changes: what the player owns is read from the fields of Progress that each
 * level points at, and the berries spent are summed in resetlife. Buying goes from nextLevel
 * through canBuy to grant, and a refund clears the same fields with revoke. The order of the rows
 * matters, because the selection is a position in the table.
 */
#include "upgrade_buttons_shop/ShopUpgrade.h"

#include "core/Gamevars.h"

namespace {

using Level = ShopUpgrade::Level;

// clang-format off
constexpr ShopUpgrade upgrades[] = {
    {"ARROW TOWER", {142, 157}, 0,
     Level{4, {&Progress::upgradetower1damage, 30}, {"ARROW TOWERS WILL HAVE", "30% MORE DAMAGE"}}},
    {"POISON TOWER", {202, 157}, 4,
     Level{5, {&Progress::upgradetower1effect, 30},
           {"POISON TOWER WILL HAVE MORE", "POWERFUL TOXIC EFFECT", "( 20% MORE SLOW + 30%", "MORE DAMAGE/SECOND )"},
           ShopUpgrade::Bonus{&Progress::upgradetower1slow, 20}}},
    {"FIRE TOWER", {262, 157}, 2,
     Level{6, {&Progress::upgradetower2damage, 30}, {"FIRE TOWERS WILL HAVE", "30% MORE DAMAGE"}}},
    {"FIRE TOWER", {322, 157}, 6,
     Level{6, {&Progress::upgradetower2range, 20}, {"FIRE TOWERS WILL HAVE", "20% MORE RANGE"}}},
    {"STONE TOWER", {382, 157}, 8,
     Level{7, {&Progress::upgradetower3speed, 30}, {"STONE TOWERS WILL HAVE", "30% MORE ATTACK SPEED"}}},

    {"SWIFT STONE", {142, 247}, 10,
     Level{10, {&Progress::upgradepasif1speed, 10}, {"SWIFT STONES WILL GIVE 10%", "MORE ATTACK SPEED BONUS"}},
     Level{12, {&Progress::upgradepasif1speed, 30}, {"SWIFT STONES WILL GIVE 30%", "MORE ATTACK SPEED BONUS"}}},
    {"POWER STONE", {202, 247}, 14,
     Level{10, {&Progress::upgradepasif2damage, 10}, {"POWER STONES WILL GIVE", "10% MORE DAMAGE"}},
     Level{12, {&Progress::upgradepasif2damage, 30}, {"POWER STONES WILL GIVE", "30% MORE DAMAGE"}}},
    {"SHARPEYE STONE", {262, 247}, 12,
     Level{10, {&Progress::upgradepasif3range, 10}, {"SHARPEYE STONES WILL GIVE", "10% MORE RANGE"}},
     Level{12, {&Progress::upgradepasif3range, 30}, {"SHARPEYE STONES WILL GIVE ", "30% MORE RANGE"}}},

    {"FREEZING PILE", {142, 337}, 16,
     Level{15, {&Progress::upgradeslowspeed, 10}, {"FREEZING PILE WILL REDUCE", "10% MORE SPEED"}},
     Level{18, {&Progress::upgradeslowspeed, 20}, {"FREEZING PILE WILL REDUCE", "20% MORE SPEED"}}},
    {"WILD ROOT", {202, 337}, 18,
     Level{15, {&Progress::upgradestunrange, 20}, {"WILD ROOT WILL HAVE", "20% MORE RANGE"}},
     Level{18, {&Progress::upgradestuncooldown, 20}, {"WILD ROOT WILL HAVE", "20% REDUCED COOLDOWN"}}},
    {"ROTTEN MEAT PILE", {262, 337}, 20,
     Level{15, {&Progress::upgradearmorreduce, 20}, {"ROTTEN MEAT PILE WILL REDUCE", "20% MORE ARMOR"}},
     Level{18, {&Progress::upgradearmorreduce, 30}, {"ROTTEN MEAT PILE WILL REDUCE", "30% MORE ARMOR"}}},

    {"LIGHTNING", {142, 427}, 22,
     Level{10, {&Progress::upgradeskill1, 250}, {"LIGHTNING STRIKE WILL HAVE", "GREATER DAMAGE"}}},
    {"ENTRAPMENT", {202, 427}, 24,
     Level{12, {&Progress::upgradeskill2, 30}, {"ENTRAPMENT WILL LAST", "LONGER"}}},
    {"EGGNITION", {262, 427}, 26,
     Level{14, {&Progress::upgradeskill3, 3}, {"EGGNITION WILL AFFECT", "MORE CREEPS"}}},
    {"HEAD KNOCK", {322, 427}, 28,
     Level{16, {&Progress::upgradeskill4, 30}, {"HEAD KNOCK WILL PUSH", "BACK CREEPS FURTHER"}}},
};
// clang-format on

void grant(const Level& level, Progress& progress) {
    // The value replaces what was there and is not added to it: SWIFT STONE goes from 0 to 10 and
    // then to 30, not 40. Since isBought tests for at least the value, two levels that share a
    // field need rising values.
    progress.*level.bonus.field = level.bonus.value;
    if (level.extraBonus) progress.*level.extraBonus->field = level.extraBonus->value;
}

void revoke(const Level& level, Progress& progress) {
    progress.*level.bonus.field = 0;
    if (level.extraBonus) progress.*level.extraBonus->field = 0;
}

}  // namespace

const Level* ShopUpgrade::nextLevel(const Progress& progress) const {
    // The first level has to be bought before the second is offered. With SWIFT STONE at 0 this
    // gives the level of 10, at 10 the level of 30, and at 30 null.
    if (!first.isBought(progress)) return &first;
    return second && !second->isBought(progress) ? &*second : nullptr;
}

const Level& ShopUpgrade::shownLevel(const Progress& progress) const {
    // The second level stays on show after it is bought; an upgrade with one level keeps showing
    // that one.
    return second && first.isBought(progress) ? *second : first;
}

bool ShopUpgrade::canBuy(const Progress& progress) const {
    const Level* level = nextLevel(progress);
    return level && level->price <= progress.berriesLeft();
}

bool ShopUpgrade::buy(Progress& progress) const {
    if (!canBuy(progress)) return false;
    // Taken before grant(), because afterwards nextLevel() would answer with the following level
    // or null, and the wrong price would be charged.
    const Level& level = *nextLevel(progress);
    grant(level, progress);
    // Both levels of SWIFT STONE add 10 + 12 = 22 here.
    progress.resetlife += level.price;
    return true;
}

std::span<const ShopUpgrade> shopUpgrades() { return upgrades; }

const ShopUpgrade* selectedUpgrade() {
    // 0 means that nothing is selected, and 1 is the first row, ARROW TOWER. The table has 15
    // rows, so 15 is the highest number that may be selected.
    return Gamevars.selectupgrade == 0 ? nullptr : &upgrades[Gamevars.selectupgrade - 1];
}

void refundUpgrades(Progress& progress) {
    for (const ShopUpgrade& upgrade : upgrades) {
        revoke(upgrade.first, progress);
        // WILD ROOT's second level writes a different field from its first, so clearing the first
        // alone would leave the cooldown bonus in place. Clearing a level that was not bought
        // changes nothing.
        if (upgrade.second) revoke(*upgrade.second, progress);
    }
    progress.resetlife = 0;
}
