#pragma once

#include "core/Keys.h"

// What can be put on a slot: the arrow, fire and stone towers; the swift, power and sharpeye stones (`pasif` is
// passive); and the freezing pile, the wild root and the rotten meat pile.
enum class BuildingKind { Tower1, Tower2, Tower3, Pasif1, Pasif2, Pasif3, Corrupt1, Corrupt2, Corrupt3 };

// One node of a kind's upgrade tree, with its numbers before any shop upgrade or stone.
struct BuildingStats {
    TowerKey key;
    BuildingKind kind;
    // Node 1 leads to 2 or 3, node 2 to 4 or 5, node 3 to 6 or 7. Stones and piles have only node 1.
    int towerMode;
    // The range in pixels, the damage of one shot, and the reload in steps.
    int targetArea, damagePeluru, reloadPeluru;
    // A firing cycle is this many steps longer than the reload.
    int cycleOffset = 0;
};

const BuildingStats& statsOf(TowerKey key);
const BuildingStats& statsOf(BuildingKind kind, int towerMode);
