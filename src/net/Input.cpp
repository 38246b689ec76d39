#include "net/Input.h"

void MyMouse::poll() {
    if (state == State::justReleased && atLastPoll == State::justReleased) state = State::up;
    if (state == State::justPressed && atLastPoll == State::justPressed) state = State::held;
    atLastPoll = state;
}

void PolledInput::update() {
    if (!listening) {
        DisplaySurface& surface = Backend::instance().surface;
        surface.onPointerDown.connect(this, [this] { Mouse.press(); });
        surface.onPointerUp.connect(this, [this] { Mouse.release(); });
        listening = true;
    }
    Mouse.poll();
}
