/*
 * Keeps the renderer's textures in step with the backend's images, then has the game draw and
 * renders the quads and view left in the backend. The uploaded set holds the ids that have a
 * texture, so each image is decoded once for as long as the backend keeps it.
 */
#include "platform/sdl/OffscreenCanvas.h"

#include <SDL_image.h>

#include "platform/sdl/PngStream.h"

OffscreenCanvas::OffscreenCanvas(HeadlessBackend& backend)
    : backend(backend),
      window(orThrow(SDL_CreateWindow("", 0, 0, static_cast<int>(backend.surface.width),
                                      static_cast<int>(backend.surface.height), SDL_WINDOW_OPENGL),
                     "Cannot open an offscreen window")),
      renderer(*window, false) {}

void OffscreenCanvas::draw() {
    std::erase_if(uploaded, [this](int id) {
        if (backend.images.contains(id)) return false;
        renderer.release({id});
        return true;
    });
    for (const auto& [id, image] : backend.images) {
        if (uploaded.insert(id).second) renderer.upload({id}, *decodeImage(image.file), image.filtering);
    }
    // The handlers run before lastQuads and lastView are read, so what they leave there is drawn
    // now.
    backend.surface.onDraw.dispatch();
    renderer.draw(backend.lastQuads, backend.lastView);
}

void OffscreenCanvas::writePng(const std::filesystem::path& file) {
    draw();
    if (IMG_SavePNG(renderer.readPixels().get(), file.c_str()) != 0) throw sdlError("Cannot write " + file.string());
}
