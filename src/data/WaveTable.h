#pragma once

#include <vector>

#include "platform/EmbeddedAsset.h"

// One dinosaur of a wave.
struct WaveEntry {
    // Stands in place of a species in the last entry of a level.
    static constexpr int endMarker = 25;

    int species = 0;
    // Counted in unpaused frames from the wave's call, which is frame 1.
    int frame = 0;
    int path = 0;

    bool operator==(const WaveEntry&) const = default;
};

using Wave = std::vector<WaveEntry>;

// What comes in a level, and when.
struct WaveTable {
    // The seconds from each wave's call until the next wave comes by itself.
    std::vector<int> countdown;
    std::vector<Wave> waves;

    // Throws, naming the file, if it is malformed.
    static WaveTable parse(const EmbeddedAsset& file);
    // The built-in waves of a level.
    static const WaveTable& of(int level);
};
