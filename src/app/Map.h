#pragma once

#include "net/EntityComponent.h"

// The level's ground. A press that nothing above it takes clears the selection and casts an armed skill.
class Map final : public EntityComponent {
public:
    explicit Map(SceneNode& node);

    void init(const std::string& frame);

private:
    AnimatedSprite& img;
};
