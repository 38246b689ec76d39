#pragma once

#include "core/Controls.h"
#include "net/EntityComponent.h"

// The sound button of every screen. It takes its pictures from the atlas of the screen being built.
class Button_Mute final : public EntityComponent {
public:
    explicit Button_Mute(SceneNode& node);

    void update() override;

private:
    void on_down();

    AnimatedSprite& img;
    PendingPress press;
};
