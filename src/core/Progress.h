#pragma once

#include <array>

#include "core/Keys.h"
#include "data/Levels.h"

class LocalStore;

// Everything that outlives the run. The fields' names are the keys of the saved record.
struct Progress {
    static constexpr const char* recordName = "BramblewickMobileTestv1.0";
    static constexpr int bestRating = 5;

    Progress();

    // The highest open level; 26 once the last is won.
    int levelnow = 1;
    // Each level's best rating in fruits, 0 while it is not won.
    std::array<int, levelCount> lifelevel{};
    // The berries spent in the shop.
    int resetlife = 0;
    bool story_showed = false;

    // The shop's upgrades, each as the size of its bonus: per cent for the buildings; for the skills, extra damage,
    // frames held, eggs and frames pushed back.
    int upgradetower1damage = 0, upgradetower1slow = 0, upgradetower1effect = 0;
    int upgradetower2damage = 0, upgradetower2range = 0, upgradetower3speed = 0;
    int upgradepasif1speed = 0, upgradepasif2damage = 0, upgradepasif3range = 0;
    int upgradeslowspeed = 0, upgradestunrange = 0, upgradestuncooldown = 0, upgradearmorreduce = 0;
    int upgradeskill1 = 0, upgradeskill2 = 0, upgradeskill3 = 0, upgradeskill4 = 0;

    // The library: the species met, those among them whose entry is still new, and the buildings unlocked.
    EnumArray<SpeciesKey, bool> spawn_dino, info_dino;
    EnumArray<TowerKey, bool> info_tower;

    int& rating(int level) { return lifelevel[level - 1]; }
    // The berries earned: the sum of the ratings.
    int totallife() const;
    int berriesLeft() const { return totallife() - resetlife; }

    void writeTo(LocalStore& store) const;
    // A key that is missing, or whose value the game could not have written, leaves its field as it is.
    void readFrom(const LocalStore& store);

    bool operator==(const Progress&) const = default;
};
