#pragma once

#include "drive/HeadlessGame.h"

// A player's way through the screens between the levels, by taps. Each walk ends on the level select unless it says
// otherwise, and throws if the game does not answer as it should.
class Menus {
public:
    explicit Menus(HeadlessGame& game) : game(game) {}

    // From the game's first frame, and through the story if it is told.
    void passTitle();
    // Buys the upgrades on the wish list, in its order, for as long as the berries last.
    void shop();
    // Opens the entry of each dinosaur that is new, and leafs through the buildings.
    void readLibrary();
    // Ends in the highest open level.
    void startNextLevel();
    // From the moment of a win.
    void collectFruits();

private:
    // Waits for a picture to show, and taps it.
    void tapPicture(std::string_view name);
    void tapUntil(GameMode next);
    void goBack();

    HeadlessGame& game;
};
