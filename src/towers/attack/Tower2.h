#pragma once

#include "towers/attack/AttackTower.h"

// The fire line, which never attacks a flyer.
class Tower2 final : public AttackTower {
public:
    explicit Tower2(SceneNode& node);

private:
    std::optional<Point> sight(const Dino& dino) const override;
    bool search() override;
    bool blastWalkers() const;
};
