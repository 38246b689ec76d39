#pragma once

#include <string>
#include <vector>

// The real game, in its own window and loop and with its sound, taken through many screen changes by a hook that runs
// after each of its frames. It measures how long each level takes to build and how much memory the game holds.
struct ScreenTour {
    struct Build {
        int level;
        // From the moment the curtain shuts until the level stands behind it, in seconds of wall time.
        double seconds;
    };

    std::vector<Build> levelBuilds;
    // The resident memory, in bytes, on each screen once it stands.
    std::vector<long> residentAfterChange;
    long peakResident = 0;
    std::string openGlRenderer;
    std::string audioDriver;

    // Starts a game with an empty save, and ends it after that many screen changes.
    static ScreenTour take(int changes);
};
