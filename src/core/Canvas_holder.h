#pragma once

#include "net/EntityComponent.h"

// The translucent circle that shows a building's range. A level has one.
class Canvas_holder final : public EntityComponent {
public:
    explicit Canvas_holder(SceneNode& node);

    void draw(Point centre, double radius);
    void clear() { circle.transform.visible = false; }

private:
    AnimatedSprite& circle;
};
