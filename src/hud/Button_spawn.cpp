/*
 * Calls the level's waves in order, at a tap or when time is up. callWave() starts an engine for
 * the wave and sets countdown, which makes the GUI begin its next countdown; the GUI clears the
 * flag when that ends, and update() takes this as the next call. The GUI reaches this button
 * through Gamevars.buttonplay.
 */
#include "hud/Button_spawn.h"

#include <cmath>

#include "dino/Dino_engine.h"
#include "hud/AddCoinsText.h"
#include "hud/GUI.h"
#include "hud/Tutorial.h"
#include "hud/Wave_text.h"
#include "net/Functions.h"

namespace {
constexpr int bobFrames = 15;
constexpr double bobSpeed = 0.5;
constexpr double fullBonus = 100;
}  // namespace

Button_spawn::Button_spawn(SceneNode& node)
    : EntityComponent(node),
      lengtharray(static_cast<int>(WaveTable::of(Gamevars.gamelevel).waves.size())),
      arraydino(WaveTable::of(Gamevars.gamelevel).waves),
      button(graphic, Assets.textures_other, {"button_start_1", "button_start_0"}),
      arrow(addPicture(graphic, Assets.textures_other, "start new wave2", {.at = {0, -40}, .scale = 0.6})),
      text(addPicture(graphic, Assets.textures_other, "start new wave", {.at = {0, -60}, .scale = 0.6})) {
    setPosition({728, 472});
    setLayer(layers::buttons);
    transform.alpha = 0.8;
    transform.setScale(1.3);
    button.accepts = [this] { return acceptPress(); };
    Gamevars.buttonplay = this;
}

void Button_spawn::update() {
    EntityComponent::update();
    bobArrow();
    if (Gamevars.gamepause) return;

    const bool fieldIsQuiet = countdown && Gamevars.dino_holder.empty() && !Gamevars.dino_engine;
    // The hint shows before the first call, and later while a countdown runs with no dinosaur or
    // engine left.
    arrow.transform.visible = text.transform.visible = changespawn == 0 || fieldIsQuiet;
    const bool wavesLeft = changespawn < lengtharray;
    if (wavesLeft && !Gamevars.dino_engine) graphic.transform.visible = true;

    const bool timeIsUp = !countdown && changespawn > 0;
    if (button.released() || timeIsUp) {
        button.reset();
        // After the last wave timeIsUp can stay true in every frame, and this test keeps
        // callWave() from reading past the end.
        if (wavesLeft) callWave();
    }
}

bool Button_spawn::acceptPress() {
    if (Gamevars.gamestatus != GameStatus::game) return false;
    if (!button.isPressed()) {
        Gamevars.disarmSkills();
        Gamevars.slotname.clear();
    }
    return true;
}

void Button_spawn::bobArrow() {
    arrow.transform.y += delay < bobFrames ? -bobSpeed : bobSpeed;
    // The arrow goes up 15 * 0.5 = 7.5 pixels and down again in 30 frames, also during a pause.
    delay = (delay + 1) % (2 * bobFrames);
}

void Button_spawn::callWave() {
    // From here on changespawn counts this wave too, so 2 means the second wave and lengtharray
    // the last.
    const Wave& wave = arraydino[changespawn++];
    if (Gamevars.gamelevel == 1 && changespawn == 2) {
        Gamevars.activeskill_avail[Skill::lightning] = true;
        Functions.world->addNew<Tutorial>(Tutorial::lightningStep);
    }
    Functions.world->addNew<Wave_text>(changespawn == lengtharray);
    graphic.transform.visible = false;
    Functions.world->addNew<Dino_engine>().init(wave);
    // The bonus comes from the countdown that this call cuts short. The GUI replaces its counter
    // once countdownwave is false.
    payEarlyBonus();
    countdown = true;
    Gamevars.countdownwave = false;
}

// A coin for each per cent of the countdown that is left.
void Button_spawn::payEarlyBonus() {
    const GUI& display = *Functions.world->classFirst<GUI>();
    // No countdown has been started before the first call, so it pays nothing and the division by
    // zero is avoided.
    if (display.fullcounter == 0) return;
    // The 1.0 keeps the division from being one of integers: 450 frames left of 900 pay 50 coins.
    // In the clock's extra last second the counter is below zero, and nothing is paid.
    const int bonus = static_cast<int>(std::floor(fullBonus * (1.0 * display.counter / display.fullcounter)));
    if (bonus <= 0) return;
    Gamevars.gamemoney += bonus;
    AddCoinsText::show(bonus);
}
