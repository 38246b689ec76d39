#pragma once

#include "core/Rhythm.h"
#include "menus/QuitDialog.h"
#include "net/EntityComponent.h"

// The title screen. The rex and the hunter slide in and the title lands; after that it idles until it is tapped.
class Bg_mainmenu final : public EntityComponent {
public:
    explicit Bg_mainmenu(SceneNode& node);

    void update() override;

private:
    void enter();
    void showTitle(double scale, double alpha);
    void idle();
    void on_click();

    AnimatedSprite& bg;
    AnimatedSprite& head;
    AnimatedSprite& claw;
    AnimatedSprite& man;
    AnimatedSprite& title;
    AnimatedSprite& taptext;
    QuitDialog quitDialog;

    bool entering = true;
    // Starts below zero so that nothing moves before the curtain opens.
    int entering_delay = -30;
    int sound_delay = 0;
    Alternation promptBlink{10};
    Bob headBob{-0.2, 30}, clawBob{0.1, 45}, manBob{0.3, 30};
};
