/*
 * Shows lives, coins and waves, and times the gap between waves together with Button_spawn. A call
 * sets the button's countdown and clears countdownwave; the next running update() here loads the
 * following length and sets countdownwave. When the clock has run out, both flags are cleared,
 * which tells the button to call again.
 */
#include "hud/GUI.h"

#include "core/Pictures.h"
#include "data/WaveTable.h"
#include "hud/Button_spawn.h"

namespace {

constexpr int secondsPerMinute = 60;

std::string twoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

}  // namespace

GUI::GUI(SceneNode& node) : EntityComponent(node), arraycountdown(WaveTable::of(Gamevars.gamelevel).countdown) {
    using enum TextAlign;
    const auto addPanel = [this](const char* picture, Point at) {
        addPicture(graphic, Assets.textures_other, picture, {.at = at, .alpha = 0.8});
    };
    const auto addText = [this](Point at, double scale, TextAlign align) {
        return &addLabel(graphic, "", {.at = at, .scale = scale, .align = align});
    };

    setLayer(layers::hud);
    addPanel("fruit_logo2", {190, 30});
    lives = addText({195, 30}, 0.7, MiddleLeft);
    addPanel("GUI_3", {495, 30});
    addPanel("GUI_8", {700, 45});
    // Each pair meets at one point, and reads as "3 / 8" or "01 : 05".
    wavesInLevel = addText({693, 27}, 0.7, TopLeft);
    wavesCalled = addText({693, 27}, 0.7, TopRight);
    minutes = addText({710, 63}, 0.6, TopRight);
    seconds = addText({710, 63}, 0.6, TopLeft);
    coins = addText({475, 21}, 0.6, TopLeft);
    // Set here as well, because update() leaves the coins alone while the game is paused.
    coins->setText(std::to_string(Gamevars.gamemoney));
}

void GUI::update() {
    EntityComponent::update();
    // Lives are written before the pause test, so they stay right under a pause, and a total below
    // zero is shown as 0.
    lives->setText("x " + std::to_string(std::max(Gamevars.playerlife, 0)));
    if (Gamevars.gamepause) return;

    showCounts();
    if (Gamevars.buttonplay->countdown) {
        if (Gamevars.countdownwave) {
            --counter;
        } else {
            startCountdown();
        }
    }
    runClock();
}

void GUI::showCounts() {
    wavesCalled->setText(std::to_string(Gamevars.buttonplay->changespawn) + " ");
    wavesInLevel->setText("/ " + std::to_string(Gamevars.buttonplay->lengtharray));
    coins->setText(std::to_string(Gamevars.gamemoney));
}

void GUI::startCountdown() {
    secondsLeft = 0;
    // With no lengths left, the clock starts at zero and runs out after one second, while counter
    // and fullcounter keep their old values.
    if (!arraycountdown.empty()) {
        secondsLeft = arraycountdown.front();
        // Drops the length just taken, so each one is used once.
        arraycountdown = arraycountdown.subspan(1);
        fullcounter = counter = secondsLeft * framesPerSecond;
    }
    framesToNextSecond = framesPerSecond;
    Gamevars.countdownwave = true;
}

void GUI::runClock() {
    if (secondsLeft < 0) {
        // Both flags fall together, so the clock can't start again until callWave() sets
        // countdown.
        if (Gamevars.countdownwave) Gamevars.buttonplay->countdown = Gamevars.countdownwave = false;
        return;
    }
    // Before the first call there are no frames to count, and the clock stands at zero.
    if (framesToNextSecond > 0 && --framesToNextSecond == 0) {
        framesToNextSecond = framesPerSecond;
        --secondsLeft;
    }
    // The extra second at the end brings secondsLeft to -1, which is still shown as zero. A value
    // of 65 reads as "01 : 05".
    const int shown = std::max(secondsLeft, 0);
    minutes->setText(twoDigits(shown / secondsPerMinute) + " : ");
    seconds->setText(twoDigits(shown % secondsPerMinute));
}
