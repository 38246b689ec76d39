#pragma once

#include "core/Rhythm.h"
#include "core/ScreenButtons.h"
#include "net/EntityComponent.h"

// Opens the library from the level select, and carries a badge while any dinosaur's entry is new.
class Button_library final : public EntityComponent {
public:
    explicit Button_library(SceneNode& node);

    void update() override;

private:
    ScreenButton button;
    AnimatedSprite& notif;
    BadgePulse pulse;
};
