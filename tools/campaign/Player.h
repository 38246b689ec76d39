#pragma once

#include <functional>
#include <vector>

#include "drive/Hand.h"

struct LevelResult {
    int level = 0;
    // None if the level was lost.
    int fruits = 0;
    int frames = 0;
    int coins = 0;
    // The last wave that was called.
    int wave = 0;

    bool won() const { return fruits > 0; }
};

// Someone who plays one level. A player may look at anything, but changes the game only by taps.
class Player {
public:
    // The level must be on the screen.
    explicit Player(HeadlessGame& game);
    virtual ~Player() = default;

    // Until the level is won or lost. Throws if it never ends.
    LevelResult play();

    // Called after each look while the level goes on, to watch it.
    std::function<void()> onLook;

protected:
    // Looks at the field and does at most one thing.
    virtual void act() = 0;

    static int wavesCalled();

    HeadlessGame& game;
    Hand hand;
    const std::vector<Tower_slot*> slots;

private:
    void dismissTutorial();
};
