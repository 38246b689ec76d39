#pragma once

#include <array>

#include "data/Levels.h"

// How a level starts.
struct LevelRules {
    int startMoney;
    // How many of the four skills may be used.
    int skills;
    // The tutorial that the opening curtain starts; 0 for none.
    int tutorialStep = 0;
    // A skill is new here, and blinks.
    bool newSkill = false;
};

inline const LevelRules& rulesOf(int level) {
    // clang-format off
    static constexpr std::array<LevelRules, levelCount> rules{{
        {400, 0, 1, true}, {350, 1, 4}, {350, 2, 5, true},   {600, 2},     {400, 2},
        {700, 3, 7, true}, {900, 3, 9}, {1100, 4, 10, true}, {800, 4, 11}, {1600, 4},
        {1800, 4},         {2000, 4},   {2200, 4},           {2500, 4},    {2600, 4},
        {2200, 4},         {3600, 4},   {2500, 4},           {2800, 4},    {2500, 4},
        {1200, 4},         {3600, 4},   {2600, 4},           {3800, 4},    {2900, 4},
    }};
    // clang-format on
    return rules.at(level - 1);
}
