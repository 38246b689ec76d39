#pragma once

#include "platform/Backend.h"

// The pointer, as the entities of one frame see it.
class MyMouse {
public:
    // True for exactly one frame after a release anywhere on the screen, unless a new press came before that frame.
    bool justReleased() const { return state == State::justReleased; }

    void press() { state = isDown() ? State::held : State::justPressed; }
    void release() { state = isDown() ? State::justReleased : State::up; }
    void poll();

private:
    enum class State { up, justPressed, held, justReleased };

    bool isDown() const { return state == State::justPressed || state == State::held; }

    State state = State::up;
    State atLastPoll = State::up;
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
