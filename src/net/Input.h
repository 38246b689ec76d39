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
    void release() {
        if (!std::exchange(down, false)) return;
        releasedSincePoll = true;
        ++releases;
    }
    // The press in progress will have no release. A press that a control took before this can never be released.
    void cancel() {
        down = false;
        ++cancels;
    }
    void poll() {
        releasedThisFrame = std::exchange(releasedSincePoll, false);
        releasesBeforeFrame = std::exchange(releasesByFrame, releases);
    }

    // Tells a press taken now from one taken before a cancel.
    int cancelsSoFar() const { return cancels; }
    // Releases are numbered from 1. A press taken now is ended by the next one.
    int nextRelease() const { return releases + 1; }
    // This is the frame after that release. Unlike `justReleased`, a later press does not hide it.
    bool reports(int release) const { return releasesBeforeFrame < release && release <= releasesByFrame; }
    // The frame after that release has passed.
    bool hasReported(int release) const { return release <= releasesBeforeFrame; }

private:
    int cancels = 0;
    int releases = 0;
    // The releases before this frame's poll, and before the previous one's.
    int releasesByFrame = 0, releasesBeforeFrame = 0;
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
