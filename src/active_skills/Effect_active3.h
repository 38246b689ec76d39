#pragma once

#include <vector>

#include "net/EntityComponent.h"

class Dino;

// Turns a few of the dinosaurs present at the cast into eggs, picking one at random each frame.
class Effect_active3 final : public EntityComponent {
public:
    explicit Effect_active3(SceneNode& node);

    void update() override;

private:
    std::vector<Dino*> dino_list;
    int picksLeft;
};
