#include "platform/sdl/SdlEvents.h"

#include <utility>

namespace {

// A laptop's touchpad has fingers too, but they are not on the screen.
bool isTouchpad(SDL_TouchID device) {
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
        if (SDL_GetTouchDevice(index) == device) return SDL_GetTouchDeviceType(device) != SDL_TOUCH_DEVICE_DIRECT;
    }
    return false;
}

}  // namespace

void SdlEvents::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            handleMouse(event.type == SDL_MOUSEBUTTONDOWN ? Phase::down : Phase::up, event.button.which, event.button.x,
                        event.button.y);
            break;
        case SDL_MOUSEMOTION: handleMouse(Phase::move, event.motion.which, event.motion.x, event.motion.y); break;
        case SDL_FINGERDOWN: handleFinger(Phase::down, event.tfinger); break;
        case SDL_FINGERMOTION: handleFinger(Phase::move, event.tfinger); break;
        case SDL_FINGERUP: handleFinger(Phase::up, event.tfinger); break;
        case SDL_KEYDOWN: handleKey(event.key); break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            background = event.type == SDL_APP_WILLENTERBACKGROUND;
            setActive(!background);
            break;
        case SDL_QUIT:
        case SDL_APP_TERMINATING: lifecycle.exit(); break;
        default: break;
    }
}

// SDL can report a touch again as a mouse and a mouse again as a touch. Those copies are dropped.
void SdlEvents::handleMouse(Phase phase, Uint32 device, int x, int y) {
    if (device != SDL_TOUCH_MOUSEID) handlePointer(phase, mouse, {x * density, y * density});
}

void SdlEvents::handleFinger(Phase phase, const SDL_TouchFingerEvent& event) {
    if (event.touchId == SDL_MOUSE_TOUCHID || isTouchpad(event.touchId)) return;
    handlePointer(phase, event.fingerId, {event.x * surface.width, event.y * surface.height});
}

void SdlEvents::handlePointer(Phase phase, SDL_FingerID pointer, Point point) {
    if (holder && holder != pointer) return;
    if (phase == Phase::down) {
        holder = pointer;
        surface.onPointerDown.dispatch(point);
    } else if (phase == Phase::up && holder) {
        holder.reset();
        surface.onPointerUp.dispatch(point);
    } else if (phase == Phase::move && (holder || pointer == mouse)) {
        surface.onPointerMove.dispatch(point);
    }
}

void SdlEvents::handleKey(const SDL_KeyboardEvent& event) {
    const bool back = event.keysym.sym == SDLK_AC_BACK || event.keysym.sym == SDLK_ESCAPE;
    if (back && !event.repeat) lifecycle.onBackKey.dispatch();
}

void SdlEvents::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: setActive(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: setActive(true); break;
        case SDL_WINDOWEVENT_CLOSE: lifecycle.exit(); break;
        default: break;
    }
}

void SdlEvents::setActive(bool nowActive) {
    // A finger that was down may never be reported as lifted, and must not lock the others out. Its press is called
    // off, so that no later release can end it. Every way of leaving does so, also one that follows another: a press
    // can come down while the window has lost the focus, and is then cut off by the minimising or the background.
    if (!nowActive && std::exchange(holder, std::nullopt)) surface.onPointerCancel.dispatch();
    // The game is told of leaving and of coming back once each, however many ways it left by.
    if (nowActive == active) return;
    active = nowActive;
    (active ? lifecycle.onActivate : lifecycle.onDeactivate).dispatch();
}
