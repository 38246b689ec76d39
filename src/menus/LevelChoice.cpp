/*
 * Keeps at most one stage chosen by writing the flag of every button, and clears those flags along
 * with the level, since a button still chosen would write a level back.
 */
#include "menus/LevelChoice.h"

#include "menus/Button_stage.h"

void levelChoice::chooseStage(int stage) {
    for (Button_stage* button : Gamevars.btn_stage_holder) button->chosen = button->stage_number == stage;
}

void levelChoice::turnTo(int page) {
    Gamevars.changemap = page;
    Gamevars.gamelevel = Navigation::noLevel;
    for (Button_stage* button : Gamevars.btn_stage_holder) button->chosen = false;
}
