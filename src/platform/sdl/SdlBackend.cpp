#include "platform/sdl/SdlBackend.h"

#include <SDL_image.h>

#include <cmath>
#include <iostream>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/FrameClock.h"

namespace {

// Of the desktop's free area, the share that the window may take.
constexpr double comfortableShare = 0.9;

// A phone, or any other machine with a screen that can be touched.
bool isTouchDevice() {
    const std::string_view platform = SDL_GetPlatform();
    if (platform == "Android" || platform == "iOS") return true;
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(index)) == SDL_TOUCH_DEVICE_DIRECT) return true;
    }
    return false;
}

// Every screen change frees images of many megabytes and makes new ones. By default glibc soon comes to keep such
// blocks in its heap once they are freed, and the game grows with each change; a fixed threshold gives each one memory
// of its own, which goes back to the system as soon as it is freed.
void returnLargeBlocks() {
#ifdef __GLIBC__
    constexpr int largeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
#endif
}

// What the smaller blocks of the last screen left free between those still in use.
void returnFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// The largest size of exactly the field's shape that fits comfortably.
SDL_Point windowSize(const Rect& field) {
    SDL_Rect desktop{};
    const bool known = SDL_GetDisplayUsableBounds(0, &desktop) == 0;
    const double fit = known ? comfortableShare * std::min(desktop.w / field.width, desktop.h / field.height) : 1;
    const double scale = std::floor(fit * 64) / 64;
    return {static_cast<int>(field.width * scale), static_cast<int>(field.height * scale)};
}

std::filesystem::path takeSdlPath(char* path, const char* what) {
    const std::unique_ptr<char, void (*)(void*)> owned(orThrow(path, what), SDL_free);
    return owned.get();
}

std::filesystem::path appFolder() { return takeSdlPath(SDL_GetBasePath(), "Cannot find the game's folder"); }

SDL_Window* openWindow(const std::string& title, const Rect& field) {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_DisableScreenSaver();
    // Or a held key would bring up the desktop's input method.
    SDL_StopTextInput();

    SDL_Point size = windowSize(field);
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL;
    if (SDL_Rect screen{}; isTouchDevice() && SDL_GetDisplayBounds(0, &screen) == 0) {
        size = {screen.w, screen.h};
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_Window* window =
        orThrow(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags),
                "Cannot open a window");
    if (const SdlSurface icon{IMG_Load((appFolder() / "bramblewick.png").c_str())})
        SDL_SetWindowIcon(window, icon.get());
    return window;
}

double densityOf(SDL_Window& window, const SdlRenderer& renderer) {
    int width = 0;
    SDL_GetWindowSize(&window, &width, nullptr);
    return renderer.size().x / width;
}

}  // namespace

SdlBackend::SdlBackend(std::string title, const Rect& field, std::span<const SoundClip> sounds)
    : title(std::move(title)),
      window(openWindow(this->title, field)),
      renderer(*window, true),
      audio(sounds),
      events(surface, lifecycle, densityOf(*window, renderer)) {
    returnLargeBlocks();
    surface.width = renderer.size().x;
    surface.height = renderer.size().y;
}

void SdlBackend::run() {
    FrameClock clock(FrameClock::Clock::now());
    while (!lifecycle.exiting) {
        std::this_thread::sleep_until(clock.nextUpdate());
        deliverEvents();
        deliverImages();
        for (int due = clock.takeDue(FrameClock::Clock::now()); due > 0 && !lifecycle.exiting; --due) {
            surface.onFrame.dispatch();
        }
        if (events.inBackground() || SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) continue;
        surface.onDraw.dispatch();
        renderer.present();
    }
}

void SdlBackend::tellFatalError(const std::string& title, const std::string& message) {
    std::cerr << title << ": " << message << '\n';
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

void SdlBackend::loadAppImage(const std::string& path, Filtering filtering, std::function<void(PixelImage)> done) {
    loads.emplace_back(appFolder() / path, filtering, std::move(done));
}

std::filesystem::path SdlBackend::storageFolder() const {
    if (char* folder = SDL_GetPrefPath("", title.c_str())) return takeSdlPath(folder, "");
    // With no home to keep it in, the game is still playable; each save tries here and the first says if it fails.
    return appFolder();
}

void SdlBackend::reportFault(const std::string& message) {
    if (faultsTold.insert(message).second) std::cerr << message << '\n';
}

void SdlBackend::deliverEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        events.handle(event);
        // The game sees a release only if a frame comes before the next press.
        if (event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP) return;
    }
}

void SdlBackend::deliverImages() {
    // Each fills its texture as its rows are decoded, and is handed over as soon as it is whole, so that a small image
    // need not wait for a big one.
    std::vector<std::pair<PixelImage, std::function<void(PixelImage)>>> done;
    for (auto load = loads.begin(); load != loads.end();) {
        std::vector<PngStream::Band> bands = load->pixels.take();
        if (!bands.empty() && load->image == PixelImage{}) {
            load->image = {++lastImageId};
            renderer.startUpload(load->image, load->pixels.size());
        }
        for (PngStream::Band& band : bands) {
            const int pitch = static_cast<int>(band.pixels.size()) / band.rows;
            renderer.uploadRows(load->image, band.top, band.rows, band.pixels.data(), pitch);
            if (load->filtering == Filtering::mipmapped) {
                load->keptRows.insert(load->keptRows.end(), band.pixels.begin(), band.pixels.end());
            }
            load->pixels.recycle(std::move(band.pixels));
        }
        if (!load->pixels.finished()) {
            ++load;
            continue;
        }
        renderer.finishUpload(load->image, load->filtering, load->keptRows);
        done.emplace_back(load->image, std::move(load->done));
        load = loads.erase(load);
    }
    for (auto& [image, tell] : done) tell(image);
    if (!done.empty() && loads.empty()) returnFreePages();
}
