/*
 * Converts quads once into vertex and index lists, a pair for each unbroken stretch of quads with
 * the same texture, and replays those lists on each draw. The renderer and textures are only
 * borrowed, so both must outlive the object. Two helpers ask the current OpenGL context directly,
 * one to wait for the GPU and one for the driver's name.
 */
#include "bench/BareQuads.h"

#include <SDL_opengl.h>

namespace {

SDL_FPoint toFloats(Point point) { return {static_cast<float>(point.x), static_cast<float>(point.y)}; }

}  // namespace

BareQuads::BareQuads(const SdlRenderer& renderer, std::span<const Quad> quads) : renderer(renderer.handle()) {
    for (const Quad& quad : quads) {
        SDL_Texture* texture = &renderer.textureOf(quad.image);
        // Only neighbours share a run, which keeps the painting order: textures A, A, B, A make
        // three runs.
        if (runs.empty() || runs.back().texture != texture) runs.push_back({texture, {}, {}});
        Run& run = runs.back();

        int width = 0;
        int height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        const Rect& source = quad.source;
        const Point corners[] = {{source.x, source.y},
                                 {source.right(), source.y},
                                 {source.right(), source.bottom()},
                                 {source.x, source.bottom()}};
        // Colour channels are multiplied by alpha, so red 1 at alpha 0.5 becomes 127, and byte(1)
        // gives the alpha itself.
        const auto byte = [&](float channel) { return static_cast<Uint8>(channel * quad.colour.a * 255); };
        const SDL_Color colour{byte(quad.colour.r), byte(quad.colour.g), byte(quad.colour.b), byte(1)};

        const int first = static_cast<int>(run.vertices.size());
        // Two triangles share the diagonal from corner 0 to corner 2. A run's second quad starts
        // at vertex 4 and adds 4, 5, 6, 4, 6, 7.
        for (const int corner : {0, 1, 2, 0, 2, 3}) run.indices.push_back(first + corner);
        for (std::size_t corner = 0; corner < 4; ++corner) {
            // SDL wants texture coordinates as fractions: pixel 32 of a texture 128 wide becomes
            // 0.25.
            const Point unit{corners[corner].x / width, corners[corner].y / height};
            run.vertices.push_back({toFloats(quad.corners[corner]), colour, toFloats(unit)});
        }
    }
}

void BareQuads::draw(const Rect& view) const {
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&renderer);
    const SDL_Rect clip{static_cast<int>(view.x), static_cast<int>(view.y), static_cast<int>(view.width),
                        static_cast<int>(view.height)};
    // The clip stays set on the renderer after the call.
    SDL_RenderSetClipRect(&renderer, &clip);
    for (const Run& run : runs) {
        SDL_RenderGeometry(&renderer, run.texture, run.vertices.data(), static_cast<int>(run.vertices.size()),
                           run.indices.data(), static_cast<int>(run.indices.size()));
    }
}

void finishDrawing(SDL_Renderer& renderer) {
    // SDL batches its commands, so they must reach OpenGL before glFinish can wait for them.
    SDL_RenderFlush(&renderer);
    // Looked up each time: the library goes with the window, and the next window may load it elsewhere.
    const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    if (finish) finish();
}

std::string openGlRenderer() {
    const auto getString = reinterpret_cast<const GLubyte* (*)(GLenum)>(SDL_GL_GetProcAddress("glGetString"));
    // glGetString gives null when no context is current, which ends up as "unknown".
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "unknown";
}
