#pragma once

#include <map>

#include "platform/Backend.h"
#include "platform/sdl/SdlHandles.h"

// Draws quads into a window with the GPU.
class SdlRenderer {
public:
    SdlRenderer(SDL_Window& window, bool vsync);

    // In device pixels.
    Point size() const;

    // Takes premultiplied RGBA32.
    void upload(PixelImage image, SDL_Surface& pixels, Filtering filtering);
    // The same, a band of rows at a time: a texture of that size, its rows from the top down, and then its filtering.
    // Mipmaps are made from `allRows`, the whole image with no gap between rows; other filtering needs none.
    void startUpload(PixelImage image, SDL_Point size);
    void uploadRows(PixelImage image, int top, int rows, const void* pixels, int pitch);
    void finishUpload(PixelImage image, Filtering filtering, std::span<const Uint8> allRows = {});
    void release(PixelImage image);

    void draw(std::span<const Quad> quads, const Rect& view);
    void present();
    // What has been drawn and not yet presented.
    SdlSurface readPixels() const;

    SDL_Renderer& handle() const { return *renderer; }
    SDL_Texture& textureOf(PixelImage image) const { return *textures.at(image.id).handle; }

private:
    struct GpuTexture {
        SdlHandle<SDL_Texture, SDL_DestroyTexture> handle;
        Point size;
    };

    // Quads of one image, in one call.
    void drawRun(std::span<const Quad> quads);

    SdlHandle<SDL_Renderer, SDL_DestroyRenderer> renderer;
    std::map<int, GpuTexture> textures;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    void (*flush)() = nullptr;
};
