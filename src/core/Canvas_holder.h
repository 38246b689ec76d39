#pragma once

#include "net/EntityComponent.h"

// The translucent circle that shows a building's range. A level has one.
class Canvas_holder final : public EntityComponent {
public:
    explicit Canvas_holder(SceneNode& node);

    void draw(Point centre, double radius);
    void clear() { circle.transform.visible = false; }
    // Only the circle drawn around that point, so that a menu that closes leaves the one that the next selection drew.
    void clearAround(Point centre);

private:
    AnimatedSprite& circle;
};
