/*
 * Saves the progress to storage, and takes payments in full or not at all.
 */
#include "core/Gamevars.h"

void GameState::save() {
    writeTo(savegame);
    savegame.flush();
}

bool GameState::spend(int price) {
    if (gamemoney < price) {
        no_money_sfx.play();
        return false;
    }
    gamemoney -= price;
    return true;
}
