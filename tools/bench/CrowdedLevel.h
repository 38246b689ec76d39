#pragma once

#include "data/WaveTable.h"
#include "drive/HeadlessGame.h"

// A level with a strong building on every slot, which keeps a number of its own dinosaurs on the field. Its lives are
// topped up as well, so that it is never lost, and no wave is called, so that it is never won.
class CrowdedLevel {
public:
    // From the game's first frame.
    CrowdedLevel(HeadlessGame& game, int level);

    // From now on, before each frame, dinosaurs come in at the gates in the order of the level's waves until there are
    // this many.
    void keep(std::size_t dinosaurs) { crowd = dinosaurs; }
    void frames(int count = 1);

private:
    void buildEverySlot();
    void fillUp();

    HeadlessGame& game;
    std::vector<WaveEntry> arrivals;
    std::size_t next = 0;
    std::size_t crowd = 0;
};
