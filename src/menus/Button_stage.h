#pragma once

#include <array>

#include "core/Controls.h"
#include "net/EntityComponent.h"

// One of the five stages of whichever world the level select shows. A tap chooses it, and another starts its level.
class Button_stage final : public EntityComponent {
public:
    Button_stage(SceneNode& node, int stage);

    static constexpr Point placeOf(int stage) { return {265.0 + 60 * (stage - 1), 369}; }

    const int stage_number;
    bool chosen = false;

    void update() override;

private:
    void showLevel(int level);
    void choose();
    void start();

    AnimatedSprite& img;
    BitmapText& level_num;
    // Above the chosen stage: its level's name and best rating.
    AnimatedSprite& board;
    BitmapText& font;
    std::array<AnimatedSprite*, Progress::bestRating> fruitstat{};
    PendingPress press;
};
