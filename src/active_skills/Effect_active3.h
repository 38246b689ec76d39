#pragma once

#include <vector>

#include "net/LifeRef.h"

class Dino;

// Turns a few of the dinosaurs present at the cast into eggs, picking one at random each frame.
class Effect_active3 final : public EntityComponent {
public:
    explicit Effect_active3(SceneNode& node);

    void update() override;

private:
    // One that has gone on to another life since the cast can still be picked, and nothing comes of that, as nothing
    // comes of picking one that has only left.
    std::vector<LifeRef<Dino>> dino_list;
    int picksLeft;
};
