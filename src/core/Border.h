#pragma once

#include "net/EntityComponent.h"

// The black bars round the field, on a screen of another shape.
class Border final : public EntityComponent {
public:
    explicit Border(SceneNode& node);
};
