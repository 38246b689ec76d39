#pragma once

#include "core/LevelOverlays.h"
#include "net/WorldComponent.h"

// The game's one world. Behind each shut curtain it builds the screen that `Gamevars.gamemode` names.
class World final : public WorldComponent, private LevelOverlays {
public:
    explicit World(SceneNode& node);

    void update() override;
    void removeAll() override;

private:
    void buildScreen();

    void showTutorial(int step) override;
    void showLoseWindow() override;
    void watchForWin() override;
    void showCoinGain(int amount) override;
};
