#pragma once

#include <array>
#include <vector>

#include "towers/Building.h"
#include "towers/attack/Thrower.h"
#include "towers/shots/Shot.h"

// How one node of an attack tower's tree looks and fires. Its range, damage and reload are in `BuildingStats`.
// Points are measured from the tower's position.
struct AttackNode {
    // How its figures throw. Where they stand, if it has any, is in `BuildingPlaces`.
    struct Crew {
        const ThrowerPoses* poses = &stonemanPoses;
        // They repeat their throw instead of holding its last picture.
        bool repeat = false;
    };

    // One shot in `oneIn` does `factor` times the damage: the one whose draw, from 0, comes out as `draw`.
    struct Critical {
        int oneIn = 0, draw = 0;
        double factor = 1;
    };

    // A picture that plays on cue does so at the start of each cycle.
    BuildingPicture body;
    Crew crew;

    // The counts of the cycle at which it fires.
    std::vector<int> firesAt;
    void (*shot)(const Launch&) = nullptr;
    // Where the shots start. With two, they and the two figures take turns.
    std::vector<Point> muzzles{{0, 0}};
    // A shot for each, at so many degrees from the aim.
    std::vector<double> fan{0};
    double speed = 0;
    Critical critical;
    // Besides whatever the shot itself plays.
    Sfx Sounds::*sound = nullptr;
    int stepsPerUpdate = 1;
    // Every other node starts searching again whenever any dinosaur dies or reaches a gate.
    bool ignoresDeaths = false;
};

// Nodes 1 to 7.
using AttackTree = std::array<AttackNode, 7>;
