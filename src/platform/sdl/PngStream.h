#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/sdl/SdlHandles.h"

// The whole of a PNG file at once, as premultiplied RGBA32. Safe on any thread. Throws, naming the file.
SdlSurface decodeImage(const std::filesystem::path& file);

// A PNG file decoded on a thread of its own into premultiplied RGBA32, and handed over a band of rows at a time. Only a
// few megabytes of bands wait to be taken at once, so that a big image is never held whole beside the texture that
// it fills, and the texture can be filled while the rest is still being decoded.
class PngStream {
public:
    struct Band {
        int top = 0;
        int rows = 0;
        // Four bytes a pixel, and no gap between rows.
        std::vector<Uint8> pixels;
    };

    // Not counting the band that is being decoded.
    static constexpr std::size_t waitingBytes = std::size_t{4} << 20;

    explicit PngStream(std::filesystem::path file);
    // Stops the decoding if it is still going.
    ~PngStream();
    PngStream(const PngStream&) = delete;
    PngStream& operator=(const PngStream&) = delete;

    // The bands decoded since the last call, top first. Throws, naming the file, once the decoding has failed.
    std::vector<Band> take();
    // Known before the first band is taken.
    SDL_Point size();
    // Whether every row has been taken.
    bool finished();
    // A taken band's memory, for the next band.
    void recycle(std::vector<Uint8> memory);

private:
    void decode();
    // Waits until there is room, unless the stream is stopping.
    std::vector<Uint8> bandMemory(std::size_t bytes);

    const std::filesystem::path file;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Band> waiting;
    std::vector<std::vector<Uint8>> spare;
    std::size_t bytesWaiting = 0;
    SDL_Point imageSize{};
    int rowsTaken = 0;
    bool stopping = false;
    std::string failure;
    std::thread decoder;
};
