#pragma once

#include "towers/attack/AttackTower.h"

// The stone line: slow, and hard-hitting.
class Tower3 final : public AttackTower {
public:
    explicit Tower3(SceneNode& node);

private:
    void enterNode() override;
    std::optional<Point> sight(const Dino& dino) const override;
    bool search() override;
    void beginCycle() override;
    void fire() override;
    void endCycle() override;

    // Adds to the victims until there are that many, and tells whether there are any.
    bool collectVictims(int reach, std::size_t most);
    void throwAtVictims();
    void shakeEarth();

    // Whom the multitarget or the earth shaker attacks in this cycle. The earth shaker keeps them through deaths.
    std::vector<LifeRef<Dino>> victims;
};
