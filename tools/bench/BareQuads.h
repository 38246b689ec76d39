#pragma once

#include <SDL.h>

#include <vector>

#include "platform/sdl/SdlRenderer.h"

// The quads of one frame, turned into SDL's vertices once and then drawn with nothing else around them: what drawing
// would cost with no scene to walk and no quads to convert.
class BareQuads {
public:
    BareQuads(const SdlRenderer& renderer, std::span<const Quad> quads);

    void draw(const Rect& view) const;

private:
    struct Run {
        SDL_Texture* texture;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    SDL_Renderer& renderer;
    std::vector<Run> runs;
};

// Waits until the GPU has finished all that it was given.
void finishDrawing(SDL_Renderer& renderer);
// The name of the OpenGL driver in use, such as a software one's.
std::string openGlRenderer();
