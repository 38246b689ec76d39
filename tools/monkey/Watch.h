#pragma once

#include <cstdint>
#include <set>
#include <string>

#include <span>

#include "core/Gamevars.h"
#include "platform/Backend.h"

// What must hold after every frame of the running game, whatever the player did. Each check throws the first fault
// that it finds.
class Watch {
public:
    // The progress may only grow from what it is now.
    void resetProgress(const Progress& now) { best = now; }
    // A new game has started; its progress counts once it is loaded from the save.
    void restart() { loaded = false; }

    void check(const std::set<std::string>& faults);

    // What the checks have seen so far.
    std::set<GameMode> screens;
    std::set<int> levels;
    int wins = 0, losses = 0, curtainFrames = 0, mostBuildings = 0;

private:
    static void checkCounts(const std::set<std::string>& faults);
    void checkSlots();
    void checkEndWindows();
    void checkProgress();
    void checkCurtain();
    void note();

    Progress best;
    bool loaded = false, wasWon = false, wasLost = false;
    int shutFrames = 0;
};

// A digest of what the frame drew and of the state that steers the next one.
std::uint64_t digestOfFrame(std::span<const Quad> quads);
