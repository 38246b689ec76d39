#pragma once

#include "core/Controls.h"
#include "net/EntityComponent.h"

// Shows while the player has paused the level, and takes the level's back key.
class Window_pause final : public EntityComponent {
public:
    explicit Window_pause(SceneNode& node);

    void update() override;

private:
    // These buttons act on a release over their own picture, wherever the press began.
    void addButton(const std::string& name, double offsetY, void (*act)(SceneNode& button));

    PendingPress backdropPress;
};
