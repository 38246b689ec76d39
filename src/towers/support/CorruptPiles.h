#pragma once

#include <vector>

#include "net/LifeRef.h"
#include "towers/BonusReceiver.h"

struct Aura;

// A pile that keeps a status on every dinosaur while it is in range. The pile asks for the status in every step, and
// takes it off those that it finds just beyond its range or dying.
class AuraPile : public BonusReceiver {
protected:
    AuraPile(SceneNode& node, const Aura& aura);

private:
    void enterNode() override;
    void act() override;

    const Aura& aura;
};

// The freezing pile, which slows.
class Corrupt1 final : public AuraPile {
public:
    explicit Corrupt1(SceneNode& node);
};

// The rotten meat pile, which lowers armour.
class Corrupt3 final : public AuraPile {
public:
    explicit Corrupt3(SceneNode& node);
};

// The wild root, which now and then roots every dinosaur in range.
class Corrupt2 final : public BonusReceiver {
public:
    explicit Corrupt2(SceneNode& node);

private:
    void enterNode() override;
    void act() override;
    void cycleStep();
    void collect();
    void root();

    // The dinosaurs that this cycle roots. The cycle runs while there are any.
    std::vector<LifeRef<Dino>> target_array;
    int count = 0;
};
