#pragma once

#include "dino/SkilledDino.h"

// Blinks: jumps a short way ahead in one frame, leaving sparks behind.
class Dino_raptor final : public SkilledDino {
public:
    explicit Dino_raptor(SceneNode& node);

private:
    void useSkill(int frame) override;
};

// Dashes at double speed in a trail of smoke.
class Dino_babyraptor final : public SkilledDino {
public:
    explicit Dino_babyraptor(SceneNode& node);

private:
    void useSkill(int frame) override;
    void betweenSkills() override;
};

// Boosts: flies at double speed for a moment.
class Dino_giantpterodactyl final : public SkilledDino {
public:
    explicit Dino_giantpterodactyl(SceneNode& node);

private:
    void useSkill(int frame) override;
};
