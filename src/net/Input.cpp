/*
 * Connects the pointer events to the mouse on the first update, then has each update turn what
 * they recorded into one frame's view.
 */
#include "net/Input.h"

#include "platform/Backend.h"

void PolledInput::update() {
    if (!listening) {
        DisplaySurface& surface = Backend::instance().surface;
        surface.onPointerDown.connect(this, [this] { Mouse.press(); });
        surface.onPointerUp.connect(this, [this] { Mouse.release(); });
        surface.onPointerCancel.connect(this, [this] { Mouse.cancel(); });
        listening = true;
    }
    Mouse.poll();
}
