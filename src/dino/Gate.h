#pragma once

#include "net/EntityComponent.h"

// An exit of the level: a sign on the field, and beyond the field's edge the box at which a dinosaur takes a life.
// It ends the level when no life is left.
class Gate final : public EntityComponent {
public:
    explicit Gate(SceneNode& node);

    // With the corner of a tile just beyond the right or the top edge.
    void init(Point tile);

    void update() override;

private:
    AnimatedSprite& logo;
};
