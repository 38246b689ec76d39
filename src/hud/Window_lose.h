#pragma once

#include "core/Controls.h"
#include "net/EntityComponent.h"

// Offers to try a lost level again or to give it up.
class Window_lose final : public EntityComponent {
public:
    explicit Window_lose(SceneNode& node);

    void update() override;

private:
    void leaveFor(GameMode mode, PushButton& chosen);

    AnimatedSprite& bg;
    AnimatedSprite& bg_lose;
    PushButton try_again, quit;
};
