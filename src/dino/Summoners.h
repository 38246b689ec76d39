#pragma once

#include "dino/SkilledDino.h"

// Each of these stops from time to time and brings three more dinosaurs, one after another.

// Lays eggs where it stands.
class Dino_brachiosaurus final : public SkilledDino {
public:
    explicit Dino_brachiosaurus(SceneNode& node);

private:
    void useSkill(int frame) override;
};

// Summons raptors, which come in at the start of its path.
class Dino_raptorking final : public SkilledDino {
public:
    explicit Dino_raptorking(SceneNode& node);

private:
    void useSkill(int frame) override;
    void direction() override;
};

// Stomps, and calls triceratopses to where it stands.
class Dino_gianttriceratops final : public SkilledDino {
public:
    explicit Dino_gianttriceratops(SceneNode& node);

private:
    void useSkill(int frame) override;
    const Gait& gait() const override { return activeskill() ? stomping : look.walk; }

    Gait stomping;
};
