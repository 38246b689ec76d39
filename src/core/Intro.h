#pragma once

#include "net/EntityComponent.h"

// The splash of two logos with which the game starts. It hands over to the first curtain.
class Intro final : public EntityComponent {
public:
    using EntityComponent::EntityComponent;

    void update() override;

private:
    void addPictures();
    void moveLogos();
    // Moves the first logo along `direction` and the second against it, a little further each time.
    void accelerate(Point direction);

    AnimatedSprite* first = nullptr;
    AnimatedSprite* second = nullptr;
    int counter = 0;
    double step = 10;
};
