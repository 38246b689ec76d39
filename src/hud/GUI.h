#pragma once

#include <span>

#include "net/EntityComponent.h"
#include "platform/BitmapText.h"

// The heads-up display along the top: lives, coins and the wave counter. It also runs the countdown to the next wave.
class GUI final : public EntityComponent {
public:
    explicit GUI(SceneNode& node);

    // The frames left of the latest countdown, and its length. The early-call bonus is their ratio.
    int counter = 0, fullcounter = 0;

    void update() override;

private:
    void showCounts();
    void startCountdown();
    void runClock();

    // The seconds of the countdowns still to come.
    std::span<const int> arraycountdown;
    // The clock runs on for a second after it shows zero, so the seconds end at -1.
    int secondsLeft = 0;
    int framesToNextSecond = 0;

    BitmapText* lives;
    BitmapText* wavesInLevel;
    BitmapText* wavesCalled;
    BitmapText* minutes;
    BitmapText* seconds;
    BitmapText* coins;
};
