#pragma once

#include "net/EntityComponent.h"

// The level select's page: a world's name and its framed map, a tap on which starts the chosen level.
class Bg_chooselevel final : public EntityComponent {
public:
    // Opens on the page of the highest open level or, once all are won, on the page last shown.
    explicit Bg_chooselevel(SceneNode& node);

    void update() override;

private:
    void on_click();

    AnimatedSprite& box;
    AnimatedSprite& place;
    AnimatedSprite& choosemap;
};
