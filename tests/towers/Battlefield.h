#pragma once

#include "support/Dinos.h"
#include "support/TestGame.h"
#include "support/Towers.h"
#include "towers/attack/AttackTower.h"

// The first level, used as an empty field for buildings and dinosaurs that are placed by hand.
class Battlefield : public TestGame {
public:
    // Far from the gate and the edges.
    static constexpr Point middle{380, 330};

    explicit Battlefield(const Progress& progress = {}) : TestGame(1, progress) {}

    // A dummy that has had its first update, and so is a walker or a flyer and is drawn where it stands.
    Dino& dummy(Point fromMiddle, SpeciesKey species = SpeciesKey::iguanadon) {
        Dino& dino = placeDummy(middle + fromMiddle, species);
        frames();
        return dino;
    }

    static AttackTower& tower(TowerKey key, Point fromMiddle = {}) {
        return placeBuilding<AttackTower>(key, middle + fromMiddle);
    }

    // Runs that many frames, and gives the numbers, from 1, of those in which the sound started.
    std::vector<int> framesWithSound(std::string_view sound, int count) {
        std::vector<int> heard;
        sounds();
        for (int frame = 1; frame <= count; ++frame) {
            frames();
            if (std::ranges::count(sounds(), sound) > 0) heard.push_back(frame);
        }
        return heard;
    }
};

// Progress in which those shop upgrades have those values.
inline Progress bought(std::initializer_list<std::pair<int Progress::*, int>> upgrades) {
    Progress progress;
    for (const auto& [upgrade, value] : upgrades) progress.*upgrade = value;
    return progress;
}
