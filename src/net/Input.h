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
    // The press in progress will have no release. A press that a control took before this can never be released.
    void cancel() {
        down = false;
        ++cancels;
    }
    void poll() { releasedThisFrame = std::exchange(releasedSincePoll, false); }

    // Tells a press taken now from one taken before a cancel.
    int cancelsSoFar() const { return cancels; }

private:
    int cancels = 0;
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
