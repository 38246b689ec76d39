#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

// Owns something that SDL made and that the given function frees.
template <class Type, void (*free)(Type*)>
using SdlHandle = std::unique_ptr<Type, std::integral_constant<decltype(free), free>>;

using SdlWindow = SdlHandle<SDL_Window, SDL_DestroyWindow>;
using SdlSurface = SdlHandle<SDL_Surface, SDL_FreeSurface>;

// Says what could not be done, and SDL's reason.
inline std::runtime_error sdlError(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

template <class Type>
Type* orThrow(Type* made, const std::string& what) {
    if (!made) throw sdlError(what);
    return made;
}

// Keeps SDL's video and events running.
class SdlVideo {
public:
    SdlVideo() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw sdlError("Cannot open the display");
    }
    ~SdlVideo() { SDL_Quit(); }
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
};
