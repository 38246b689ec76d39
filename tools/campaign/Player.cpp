/*
 * Runs a level as a loop of looks: each one dismisses the tutorial or lets `act` do something,
 * then lets some frames pass, until the status is win or lose.
 */
#include "campaign/Player.h"

#include "hud/Button_spawn.h"
#include "net/Functions.h"

namespace {

// A quarter of a second.
constexpr int framesBetweenLooks = 15;
// Far longer than all the countdowns of any level together.
constexpr int frameLimit = 200'000;

bool isOver() { return Gamevars.gamestatus == GameStatus::win || Gamevars.gamestatus == GameStatus::lose; }

}  // namespace

// The slots are collected once, here, which is why the level must already be on the screen.
Player::Player(HeadlessGame& game) : game(game), hand(game), slots(Functions.world->classAll<Tower_slot>()) {}

LevelResult Player::play() {
    const auto start = SceneEngine::instance().frame();
    while (!isOver()) {
        if (SceneEngine::instance().frame() - start > frameLimit) throw std::runtime_error("the level does not end");
        if (Gamevars.gamestatus == GameStatus::tutorial) {
            dismissTutorial();
        } else {
            act();
        }
        // Stops early when the level ends, so that the result is not read some frames late.
        game.framesUntil(isOver, framesBetweenLooks);
        if (onLook && !isOver()) onLook();
    }
    // Lives below zero are reported as 0 fruits, which `won` takes as a loss.
    return {.level = Gamevars.gamelevel,
            .fruits = std::max(Gamevars.playerlife, 0),
            .frames = static_cast<int>(SceneEngine::instance().frame() - start),
            .coins = Gamevars.gamemoney,
            .wave = wavesCalled()};
}

int Player::wavesCalled() { return Gamevars.buttonplay->changespawn; }

// Beside the page, on its backdrop.
void Player::dismissTutorial() { game.tap({field.x + 1, field.centre().y}); }
