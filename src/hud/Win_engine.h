#pragma once

#include <array>

#include "core/Progress.h"
#include "net/EntityComponent.h"

// Comes with the end of the last wave. It waits for the field to be clear, keeps the win, and then is the win window.
class Win_engine final : public EntityComponent {
public:
    explicit Win_engine(SceneNode& node);

    void update() override;

private:
    void detectWin();
    void celebrate();
    void lightFruits();

    // The frames in which the field was clear. They need not follow one another.
    int countspawn = 0;
    // The frames since the win.
    int timerwin = 0;
    AnimatedSprite* bg_win;
    // `buah` is fruit: one for each life left.
    std::array<AnimatedSprite*, Progress::bestRating> buah{};
    AnimatedSprite* perfect;
};
