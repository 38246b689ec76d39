#pragma once

#include "core/Rhythm.h"
#include "core/ScreenButtons.h"
#include "net/EntityComponent.h"

// Opens the shop from the level select, and carries a badge while the berries left would buy something.
class Button_shop final : public EntityComponent {
public:
    explicit Button_shop(SceneNode& node);

    void update() override;

private:
    ScreenButton button;
    AnimatedSprite& arrow;
    AnimatedSprite& popup;
    Bob arrowBob{1, 10};
};
