#include <gmock/gmock.h>

#include <malloc.h>

#include "platform/sdl/SdlRenderer.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

std::size_t heapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// A window that is only an image in memory: nothing swaps it, so the renderer has to send each frame on itself.
TEST(SdlRenderer, OffscreenFramesDoNotPileUp) {
    // The sanitizer keeps its own books of the heap, and software OpenGL leaves a little unfreed at exit.
    if (sanitized) GTEST_SKIP() << "needs the plain allocator";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    {
        const SdlHandle<SDL_Window, SDL_DestroyWindow> window(
            SDL_CreateWindow("frames", 0, 0, 640, 480, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
        ASSERT_TRUE(window) << SDL_GetError();
        SdlRenderer renderer(*window, false);
        const SdlSurface pixels(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32));
        SDL_FillRect(pixels.get(), nullptr, 0x80FF8040);
        const PixelImage image{1};
        renderer.upload(image, *pixels, Filtering::linear);

        // As many quads as a crowded level, each frame.
        std::vector<Quad> quads;
        for (int index = 0; index < 2000; ++index) {
            const int column = index % 50;
            const int row = index / 50;
            const Point at{column * 12.0, row * 12.0};
            quads.push_back(
                {image, {0, 0, 64, 64}, {at, at + Point{4, 0}, at + Point{4, 4}, at + Point{0, 4}}, {1, 1, 1, 1}});
        }
        const auto drawFrames = [&](int count) {
            for (int frame = 0; frame < count; ++frame) {
                renderer.draw(quads, {0, 0, 640, 480});
                renderer.present();
                // At the game's pace: frames sent faster than software OpenGL draws them wait their turn in memory.
                SDL_Delay(16);
            }
        };
        drawFrames(20);
        const std::size_t before = heapInUse();
        drawFrames(150);
        // Unsent, these frames would keep some 40 MB.
        EXPECT_LT(heapInUse(), before + (std::size_t{8} << 20));
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
