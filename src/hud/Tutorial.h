#pragma once

#include "core/Controls.h"
#include "net/EntityComponent.h"

// Holds the level still to show a page or two of instructions.
class Tutorial final : public EntityComponent {
public:
    // The step that teaches the lightning, which comes with the second wave of the first level.
    static constexpr int lightningStep = 3;

    // Steps are numbered from 1 to 12.
    Tutorial(SceneNode& node, int step);

    void update() override;

private:
    void grow();
    void advance();

    int tut_type;
    int entering_delay = 0;
    PendingPress backdropPress;
    AnimatedSprite& bg;
    AnimatedSprite& img;
    AnimatedSprite& tips;
    PushButton ok;
};
