/*
 * Declares a toggle: a second tap resumes the level that the first paused.
 */
#pragma once

#include "core/Controls.h"
#include "net/EntityComponent.h"

// Pauses a running level.
class Button_pause final : public EntityComponent {
public:
    explicit Button_pause(SceneNode& node);

    void update() override;

private:
    PushButton button;
};
