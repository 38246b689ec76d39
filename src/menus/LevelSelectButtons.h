#pragma once

#include "core/ScreenButtons.h"
#include "net/EntityComponent.h"

// The level select's backdrop, with the button back to the title.
class Button_main_menu final : public EntityComponent {
public:
    explicit Button_main_menu(SceneNode& node);

    void update() override;

private:
    AnimatedSprite& bg;
    ScreenButton button;
};

// An arrow that turns the level select's page.
class Button_map final : public EntityComponent {
public:
    enum class Direction { prev = -1, next = 1 };

    Button_map(SceneNode& node, Direction direction);

    static constexpr Point placeOf(Direction direction) { return {direction == Direction::prev ? 178.0 : 603.0, 225}; }

    void update() override;

private:
    int step;
    AnimatedSprite& img;
    PendingPress press;
};

// Starts the chosen level, and shows only while there is one.
class Button_play final : public EntityComponent {
public:
    explicit Button_play(SceneNode& node);

    void update() override;

private:
    ScreenButton button;
};
