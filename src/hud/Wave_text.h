#pragma once

#include "net/EntityComponent.h"

// The banner that lands in the middle of the screen when a wave is called, and then flies off to the right.
class Wave_text final : public EntityComponent {
public:
    Wave_text(SceneNode& node, bool finalWave);

    void update() override;

private:
    AnimatedSprite& img;
    int delay = 0;
    double xv = 3;
};
