#pragma once

#include "platform/HeadlessBackend.h"
#include "platform/sdl/SdlRenderer.h"

// Draws a headless game through the real renderer, with no display.
class OffscreenCanvas {
public:
    explicit OffscreenCanvas(HeadlessBackend& backend);

    // Loads the images that the game has loaded since the last time, and draws its current frame.
    void draw();
    void writePng(const std::filesystem::path& file);

private:
    // Before SDL starts.
    struct ChooseDriver {
        ChooseDriver() { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE); }
    };

    HeadlessBackend& backend;
    ChooseDriver driver;
    SdlVideo video;
    SdlWindow window;
    std::set<int> uploaded;

public:
    SdlRenderer renderer;
};
