#pragma once

#include "towers/attack/AttackTower.h"

// The arrow line, which attacks walkers and flyers alike.
class Tower1 final : public AttackTower {
public:
    explicit Tower1(SceneNode& node);

private:
    std::optional<Point> sight(const Dino& dino) const override { return sightOnField(dino); }
    bool search() override;
};
