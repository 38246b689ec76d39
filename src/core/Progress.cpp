/*
 * Saves and restores the player's progress as named values in a LocalStore. forEachKey() walks the
 * keys once and hands each field to a callback; writeTo() and readFrom() differ only in the
 * callbacks they pass, so both use the same names. Numbers also come with a check of the allowed
 * values, which reading applies and writing ignores. The order of the walk matters, because one
 * check depends on fields read earlier.
 */
#include "core/Progress.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/LocalStore.h"

namespace {

// An upgrade with one step leaves out `second`, which then equals `first`: upgradetower1damage may
// be 0 or 30, upgradepasif1speed 0, 10 or 30.
struct Upgrade {
    const char* key;
    int Progress::*field;
    // What the shop can store in it, besides 0.
    int first, second = first;
};

constexpr Upgrade upgrades[] = {
    {"upgradetower1damage", &Progress::upgradetower1damage, 30},
    {"upgradetower1slow", &Progress::upgradetower1slow, 20},
    {"upgradetower1effect", &Progress::upgradetower1effect, 30},
    {"upgradetower2damage", &Progress::upgradetower2damage, 30},
    {"upgradetower2range", &Progress::upgradetower2range, 20},
    {"upgradetower3speed", &Progress::upgradetower3speed, 30},
    {"upgradepasif1speed", &Progress::upgradepasif1speed, 10, 30},
    {"upgradepasif2damage", &Progress::upgradepasif2damage, 10, 30},
    {"upgradepasif3range", &Progress::upgradepasif3range, 10, 30},
    {"upgradeslowspeed", &Progress::upgradeslowspeed, 10, 20},
    {"upgradestunrange", &Progress::upgradestunrange, 20},
    {"upgradestuncooldown", &Progress::upgradestuncooldown, 20},
    {"upgradearmorreduce", &Progress::upgradearmorreduce, 20, 30},
    {"upgradeskill1", &Progress::upgradeskill1, 250},
    {"upgradeskill2", &Progress::upgradeskill2, 30},
    {"upgradeskill3", &Progress::upgradeskill3, 3},
    {"upgradeskill4", &Progress::upgradeskill4, 30},
};

// Both ends are allowed. The bounds are captured by value because the check is used after this
// call has returned.
auto between(int lowest, int highest) {
    return [=](double value) { return lowest <= value && value <= highest; };
}

// The one list of the record's keys: calls `number(key, field, isAllowed)` or `flag(key, field)` for each.
void forEachKey(auto& progress, const auto& number, const auto& flag) {
    // Names and fields are paired by index, so both must run in the same order.
    const auto flags = [&](const std::string& prefix, const auto& names, auto& fields) {
        for (std::size_t index = 0; index < names.values.size(); ++index) {
            flag(prefix + std::string(names.values[index]), fields.values[index]);
        }
    };

    number("levelnow", progress.levelnow, between(1, levelCount + 1));
    for (int level = 1; level <= levelCount; ++level) {
        // Level 8 is kept under "lifelevel2_3" and in lifelevel[7].
        number("lifelevel" + levelKey(level), progress.lifelevel[level - 1], between(0, Progress::bestRating));
    }
    for (const Upgrade& upgrade : upgrades) {
        number(upgrade.key, progress.*upgrade.field,
               [&](double value) { return value == 0 || value == upgrade.first || value == upgrade.second; });
    }
    // The ratings must be read before this, as their sum is the upper bound: with 12 berries
    // earned, 13 spent is refused. Read any earlier, a fresh record would have a sum of 0 and
    // refuse all spending.
    number("resetlife", progress.resetlife, between(0, progress.totallife()));
    flags("spawn_dino_", speciesKeyNames, progress.spawn_dino);
    flags("info_dino_", speciesKeyNames, progress.info_dino);
    flag("story_showed", progress.story_showed);
    flags("info_tower_", towerKeyNames, progress.info_tower);
}

}  // namespace

// These are set before any reading, so a record without their keys leaves the three huts unlocked.
Progress::Progress() {
    for (const TowerKey hut : {TowerKey::arrow_hut, TowerKey::fire_hut, TowerKey::stone_hut}) info_tower[hut] = true;
}

int Progress::totallife() const { return std::accumulate(lifelevel.begin(), lifelevel.end(), 0); }

void Progress::writeTo(LocalStore& store) const {
    forEachKey(
        *this, [&](const std::string& key, int field, const auto&) { store.data[key] = static_cast<double>(field); },
        [&](const std::string& key, bool field) { store.data[key] = field; });
}

void Progress::readFrom(const LocalStore& store) {
    forEachKey(
        *this,
        [&](const std::string& key, int& field, const auto& isAllowed) {
            const std::optional<double> value = store.get<double>(key);
            // The checks run on the double, before the cast: a fraction, a NaN or a number too big
            // for an int is dropped and the field keeps its value.
            if (value && *value == std::trunc(*value) && isAllowed(*value)) field = static_cast<int>(*value);
        },
        [&](const std::string& key, bool& field) { field = store.get<bool>(key).value_or(field); });
}
