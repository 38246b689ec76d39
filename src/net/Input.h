#pragma once

#include <utility>

// The pointer, as the entities of one frame see it.
class MyMouse {
public:
    // True for exactly one frame after a release anywhere on the screen, unless a new press came before that frame.
    bool justReleased() const { return releasedThisFrame; }

    void press() {
        down = true;
        releasedSincePoll = false;
    }
    void release() { releasedSincePoll |= std::exchange(down, false); }
    void poll() { releasedThisFrame = std::exchange(releasedSincePoll, false); }

private:
    bool down = false;
    bool releasedSincePoll = false;
    bool releasedThisFrame = false;
};

class PolledInput {
public:
    MyMouse Mouse;

    // Once a frame, before any entity.
    void update();

private:
    bool listening = false;
};

inline PolledInput Input;
