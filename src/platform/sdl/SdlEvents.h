#pragma once

#include <SDL.h>

#include <optional>

#include "platform/Backend.h"

// Turns SDL's events, of a desktop or of a phone, into the pointer's and the application's.
class SdlEvents {
public:
    // `density` is the number of device pixels to one of the window's own units, in which the mouse is reported.
    SdlEvents(DisplaySurface& surface, AppLifecycle& lifecycle, double density)
        : surface(surface), lifecycle(lifecycle), density(density) {}

    void handle(const SDL_Event& event);

    // A phone allows no drawing meanwhile.
    bool inBackground() const { return background; }

private:
    // Stands for the mouse among the fingers.
    static constexpr SDL_FingerID mouse = -1;
    enum class Phase { down, move, up };

    void handleMouse(Phase phase, Uint32 device, int x, int y);
    void handleFinger(Phase phase, const SDL_TouchFingerEvent& event);
    void handlePointer(Phase phase, SDL_FingerID pointer, Point point);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleWindow(const SDL_WindowEvent& event);
    void setActive(bool nowActive);

    DisplaySurface& surface;
    AppLifecycle& lifecycle;
    double density;
    // The one finger, or the mouse, that is down. Any other is ignored until it lifts.
    std::optional<SDL_FingerID> holder;
    bool active = true;
    bool background = false;
};
