#pragma once

#include "dino/SkilledDino.h"

// Its roar scares the dinosaurs around it into a run.
class Dino_babyrex final : public SkilledDino {
public:
    explicit Dino_babyrex(SceneNode& node);

private:
    void useSkill(int frame) override;
    const Gait& gait() const override { return activeskill() ? roaring : look.walk; }
    void scareOthers();

    Gait roaring;
};

// Her roar stuns the attack towers around her.
class Dino_motherrex final : public SkilledDino {
public:
    explicit Dino_motherrex(SceneNode& node);

private:
    void useSkill(int frame) override;
    const Gait& gait() const override { return activeskill() ? roaring : look.walk; }
    void stunTowers();

    Gait roaring;
};
