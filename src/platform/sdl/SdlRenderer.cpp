#include "platform/sdl/SdlRenderer.h"

#include <SDL_opengl.h>

#include <cmath>

#include "platform/NodeTransform.h"

namespace {

constexpr Uint32 pixelFormat = SDL_PIXELFORMAT_RGBA32;

SDL_Color premultiplied(Colour colour) {
    const auto byte = [&](float channel) { return static_cast<Uint8>(channel * colour.a * 255); };
    return {byte(colour.r), byte(colour.g), byte(colour.b), byte(1)};
}

SDL_BlendMode premultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_RendererInfo infoOf(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return info;
}

template <class Function>
Function* glFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

// Half the size each way, each pixel the mean of four.
std::vector<Uint8> halved(std::span<const Uint8> pixels, SDL_Point& size) {
    const SDL_Point from = size;
    size = {std::max(1, from.x / 2), std::max(1, from.y / 2)};
    std::vector<Uint8> smaller(std::size_t(size.x) * size.y * 4);
    const auto at = [&](int x, int y, int channel) {
        const std::size_t pixel = std::size_t(std::min(y, from.y - 1)) * from.x + std::min(x, from.x - 1);
        return unsigned{pixels[pixel * 4 + channel]};
    };
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                const unsigned sum = at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) +
                                     at(2 * x, 2 * y + 1, channel) + at(2 * x + 1, 2 * y + 1, channel);
                smaller[(std::size_t(y) * size.x + x) * 4 + channel] = static_cast<Uint8>((sum + 2) / 4);
            }
        }
    }
    return smaller;
}

// SDL has no call for this. It is only done with desktop OpenGL; elsewhere the texture keeps its linear filtering.
// The smaller copies are made here rather than by the driver, which with software OpenGL stalls the frame for a
// tenth of a second on each.
void addMipmaps(SDL_Renderer& renderer, SDL_Texture& texture, std::span<const Uint8> pixels, SDL_Point size) {
    if (std::string_view(infoOf(renderer).name) != "opengl" || SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0)
        return;
    const auto set = glFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
    const auto store = glFunction<void(GLenum, GLint)>("glPixelStorei");
    const auto image =
        glFunction<void(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*)>("glTexImage2D");
    if (set && store && image) {
        // Smaller copies than these would bleed between neighbours in the atlas; the bias keeps letters crisp.
        constexpr int smallest = 2;
        store(GL_UNPACK_ROW_LENGTH, 0);
        std::vector<Uint8> level(pixels.begin(), pixels.end());
        for (int number = 1; number <= smallest; ++number) {
            level = halved(level, size);
            image(GL_TEXTURE_2D, number, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
        }
        set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, smallest);
        set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.7F);
        set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    }
    SDL_GL_UnbindTexture(&texture);
}

SDL_FPoint toSdl(Point point) { return {static_cast<float>(point.x), static_cast<float>(point.y)}; }

SDL_Rect toSdl(const Rect& rect) {
    const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
    return {whole(rect.x), whole(rect.y), whole(rect.right()) - whole(rect.x), whole(rect.bottom()) - whole(rect.y)};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Window& window, bool vsync)
    : renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0))) {
    // SDL's own software renderer crashes on large textured triangles.
    if (!renderer || infoOf(*renderer).flags & SDL_RENDERER_SOFTWARE) throw sdlError("The game needs OpenGL");

    const SdlSurface white(orThrow(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, pixelFormat), "Out of memory"));
    SDL_FillRect(white.get(), nullptr, 0xFFFFFFFF);
    upload({}, *white, Filtering::linear);
    flush = glFunction<void()>("glFlush");
}

Point SdlRenderer::size() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    return {1.0 * width, 1.0 * height};
}

void SdlRenderer::upload(PixelImage image, SDL_Surface& pixels, Filtering filtering) {
    startUpload(image, {pixels.w, pixels.h});
    uploadRows(image, 0, pixels.h, pixels.pixels, pixels.pitch);
    if (filtering == Filtering::mipmapped && pixels.pitch != pixels.w * 4)
        throw std::invalid_argument("Rows with gaps");
    finishUpload(image, filtering, {static_cast<const Uint8*>(pixels.pixels), std::size_t(pixels.pitch) * pixels.h});
}

void SdlRenderer::startUpload(PixelImage image, SDL_Point size) {
    SDL_Texture* texture = SDL_CreateTexture(renderer.get(), pixelFormat, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
    textures[image.id].handle.reset(orThrow(texture, "Cannot make a texture"));
    textures[image.id].size = {1.0 * size.x, 1.0 * size.y};
}

void SdlRenderer::uploadRows(PixelImage image, int top, int rows, const void* pixels, int pitch) {
    GpuTexture& texture = textures.at(image.id);
    const SDL_Rect band{0, top, static_cast<int>(texture.size.x), rows};
    if (SDL_UpdateTexture(texture.handle.get(), &band, pixels, pitch) != 0) throw sdlError("Cannot fill a texture");
}

void SdlRenderer::finishUpload(PixelImage image, Filtering filtering, std::span<const Uint8> allRows) {
    SDL_Texture* texture = textures.at(image.id).handle.get();
    SDL_SetTextureBlendMode(texture, premultipliedBlending());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const Point size = textures.at(image.id).size;
    if (filtering == Filtering::mipmapped) {
        addMipmaps(*renderer, *texture, allRows, {static_cast<int>(size.x), static_cast<int>(size.y)});
    }
}

void SdlRenderer::present() {
    SDL_RenderPresent(renderer.get());
    // A window's swap sends the frame on its way. A window that is only an image in memory, as with SDL's offscreen
    // driver, has nothing to swap, and software OpenGL would then keep every frame's commands, half a megabyte each,
    // until something waited for them.
    if (flush) flush();
}

void SdlRenderer::release(PixelImage image) {
    textures.erase(image.id);
    // Software OpenGL keeps a deleted texture's memory until the drawing that used it is known to be done, which it
    // may not check for a long while; meanwhile the next screen's textures are made beside it.
    if (const auto finish = glFunction<void()>("glFinish")) finish();
}

void SdlRenderer::draw(std::span<const Quad> quads, const Rect& view) {
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer.get());
    const SDL_Rect clip = toSdl(view);
    SDL_RenderSetClipRect(renderer.get(), &clip);
    while (!quads.empty()) {
        const auto end = std::ranges::find_if(quads, [&](const Quad& quad) { return quad.image != quads[0].image; });
        drawRun({quads.begin(), end});
        quads = {end, quads.end()};
    }
}

void SdlRenderer::drawRun(std::span<const Quad> quads) {
    const GpuTexture& texture = textures.at(quads[0].image.id);
    vertices.clear();
    indices.clear();
    for (const Quad& quad : quads) {
        const int first = static_cast<int>(vertices.size());
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);

        const Pose toUnit{.xAxis = {1 / texture.size.x, 0}, .yAxis = {0, 1 / texture.size.y}};
        const std::array<Point, 4> source = toUnit.corners(quad.source);
        const SDL_Color colour = premultiplied(quad.colour);
        for (std::size_t corner = 0; corner < source.size(); ++corner) {
            vertices.push_back({toSdl(quad.corners[corner]), colour, toSdl(source[corner])});
        }
    }
    SDL_RenderGeometry(renderer.get(), texture.handle.get(), vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

SdlSurface SdlRenderer::readPixels() const {
    const SDL_Rect all = toSdl(Rect{0, 0, size().x, size().y});
    SdlSurface pixels(
        orThrow(SDL_CreateRGBSurfaceWithFormat(0, all.w, all.h, 24, SDL_PIXELFORMAT_RGB24), "Out of memory"));
    if (SDL_RenderReadPixels(renderer.get(), &all, pixels->format->format, pixels->pixels, pixels->pitch) != 0) {
        throw sdlError("Cannot read the screen");
    }
    return pixels;
}
