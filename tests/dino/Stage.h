#pragma once

#include "data/LevelFile.h"
#include "dino/Defender.h"
#include "dino/Gate.h"
#include "support/Dinos.h"
#include "support/TestGame.h"

// A level with a road of the tests' own, which enters at y 288, turns up at x 288 and leaves at y 160. It notes what
// the dinosaurs ask of the interface.
class Stage final : public TestGame, private LevelOverlays {
public:
    explicit Stage(const Progress& progress = {}) : TestGame(1, progress) {
        layout.paths[0] = {{-64, 256}, {256, 256}, {256, 128}, {768, 128}, {1000, 128}};
        Gamevars.loadpath = &layout;
        Gamevars.overlays = this;
        all<Gate>().at(0)->init({768, 128});
        frames();
    }

    int loseWindows = 0, winWatches = 0;
    std::vector<int> coinGains;

    // One that sets off from (300, 160), with the long straight ahead of it.
    static Dino& walker(SpeciesKey species) { return spawnDino(species, {.point = 3, .at = Point{300, 160}}); }

    void pausedFrames(int count) {
        Gamevars.gamepause = true;
        frames(count);
        Gamevars.gamepause = false;
    }

    // How many pictures show whose names start so.
    static int showing(std::string_view stem) {
        return static_cast<int>(
            std::ranges::count_if(pictures(), [stem](const std::string& name) { return name.starts_with(stem); }));
    }

private:
    void showTutorial(int) override {}
    void showLoseWindow() override { ++loseWindows; }
    void watchForWin() override { ++winWatches; }
    void showCoinGain(int amount) override { coinGains.push_back(amount); }

    LevelFile layout;
};

// Counts what the dinosaurs do to a tower.
class SpyTower final : public Defender {
public:
    using Defender::Defender;

    static SpyTower& at(Point place) {
        auto& tower = Functions.world->addNew<SpyTower>();
        tower.setPosition(place);
        Gamevars.tower_holder.push_back(&tower);
        return tower;
    }

    int drops = 0, stuns = 0;

    void dropTarget() override { ++drops; }
    void requestStun() override { ++stuns; }
};
