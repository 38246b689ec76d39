#pragma once

#include <vector>

#include "towers/shots/LobbedShot.h"

// The stone ball, which bounces from one dinosaur to the next nearest, weaker each time. It has no target between a
// hit and the next choice.
class Stone2 final : public LobbedShot {
public:
    explicit Stone2(SceneNode& node);

private:
    void takeOff(const Launch& launch) override;
    void step() override;
    void strike(Dino& dino);
    void chooseBounce();
    void shatter();

    // The dinosaurs that were around at the launch and that it has not hit yet.
    std::vector<LifeRef<Dino>> entities;
    // The hits left.
    int countdie = 0;
};
