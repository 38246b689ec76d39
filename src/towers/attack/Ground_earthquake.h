#pragma once

#include "net/EntityComponent.h"

// The crack that the earth shaker leaves on a tile of the road. It is only for show.
class Ground_earthquake final : public EntityComponent {
public:
    explicit Ground_earthquake(SceneNode& node);

    // A tile is given by its top-left corner.
    static Point middleOf(Point tile);
    void init(Point tile);
    void update() override;

private:
    AnimatedSprite& img;
    int stepsLeft = 0;
};
