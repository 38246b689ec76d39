#pragma once

#include "core/Gamevars.h"
#include "net/EntityComponent.h"

// The only way to another screen, or to the same one afresh: names the screen and drops a curtain.
void changeScreen(GameMode mode);

// The loading curtain: two jaws that bite shut, stay so while the old screen is torn down and the next is built, and
// open on it. It hangs under the scene root, above the world, and no pause holds it.
class LoadPage final : public EntityComponent {
public:
    explicit LoadPage(SceneNode& node);

    static bool anyShowing();

    void update() override;

private:
    void close();
    void tearDownScreen();
    void open();
    void finish();
    // Moves each jaw towards the other.
    void moveJaws(double distance);

    AnimatedSprite& lowerJaw;
    AnimatedSprite& upperJaw;
    AnimatedSprite& text;
    bool closing = true;
    int counter = 0;
};
