#pragma once

#include "core/Controls.h"
#include "net/EntityComponent.h"

// Ends a won level, which the win has already saved, and returns to the level select.
class Button_continue final : public EntityComponent {
public:
    explicit Button_continue(SceneNode& node);

    void update() override;

private:
    PushButton button;
};
