#pragma once

#include <span>

#include "core/Controls.h"
#include "data/WaveTable.h"
#include "net/EntityComponent.h"

// Calls the level's waves: the first at a tap, each later one at a tap or when its countdown has run out.
class Button_spawn final : public EntityComponent {
public:
    explicit Button_spawn(SceneNode& node);

    // The waves called so far, and all that the level has.
    int changespawn = 0;
    const int lengtharray;
    // Set at every call. The display clears it when the time to the next wave is up.
    bool countdown = false;

    void update() override;
    void removed() override { Gamevars.buttonplay = nullptr; }

private:
    bool acceptPress();
    void bobArrow();
    void callWave();
    static void payEarlyBonus();

    std::span<const Wave> arraydino;
    PushButton button;
    // The hint.
    AnimatedSprite& arrow;
    AnimatedSprite& text;
    int delay = 0;
};
