#pragma once

#include "campaign/Planner.h"
#include "campaign/Player.h"

// Plays as a thoughtful player does who knows the level's waves: casts a skill where one is called for, else spends
// on what is best value, else calls the next wave early if that is safe.
class GoodPlayer final : public Player {
public:
    explicit GoodPlayer(HeadlessGame& game, bool varied = false) : Player(game), planner(slots) {
        planner.varied = varied;
    }

private:
    void act() override;
    // Each tells whether it did anything.
    bool castSkill();
    bool build();

    void plan();
    // The first wave that is not as good as beaten, counted from 0.
    int waveInHand() const;
    bool isSafeToCall() const;

    Planner planner;
    std::optional<Project> project;
    // The wave that the project was chosen for; none once it is carried out.
    std::optional<int> plannedFor;
};
