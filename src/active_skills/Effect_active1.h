#pragma once

#include "net/EntityComponent.h"

// The lightning strike. It hits once, in its first frame; the rest of its life is the bolt's picture.
class Effect_active1 final : public EntityComponent {
public:
    explicit Effect_active1(SceneNode& node);

    void setup(Point point);
    void update() override;

private:
    AnimatedSprite& img;
    int count = 0;
};
