/*
 * Decodes PNG files into premultiplied RGBA, either whole into a surface or band by band on a
 * thread. PngReader wraps libpng and turns its error jumps into exceptions; both ways of decoding
 * go through it. In a PngStream, decode() gets memory from bandMemory(), fills it and queues it,
 * while the owner calls take() and may give the memory back through recycle(). One mutex guards
 * what the two threads share, and one condition variable wakes the decoder when bands are taken or
 * the stream stops.
 */
#include "platform/sdl/PngStream.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <span>

namespace {

constexpr int bytesPerPixel = 4;
// Big enough that a band costs little to hand over and upload, small enough that few of them add up to little.
constexpr std::size_t bandBytes = std::size_t{1} << 20;

// Colours are kept multiplied by their alpha, so that filtering brings no dark fringe in from the clear pixels.
void premultiply(std::span<Uint8> pixels) {
    // Adding 127 rounds to the nearest value: 200 at alpha 127 is 99.6, and (25400 + 127) / 255
    // gives 100 where plain division would give 99. Alpha itself is left as it is.
    for (std::size_t at = 0; at + bytesPerPixel <= pixels.size(); at += bytesPerPixel) {
        const unsigned alpha = pixels[at + 3];
        if (alpha == SDL_ALPHA_OPAQUE) continue;
        for (std::size_t channel = at; channel < at + 3; ++channel) {
            pixels[channel] = static_cast<Uint8>((pixels[channel] * alpha + 127) / 255);
        }
    }
}

// libpng's reader for one file, set to give four bytes a pixel, whatever the file holds.
class PngReader {
public:
    explicit PngReader(const std::filesystem::path& path) : file(std::fopen(path.c_str(), "rb")) {
        if (!file) throw std::runtime_error(std::strerror(errno));
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, fail, warn);
        if (png) info = png_create_info_struct(png);
        if (!info) throw std::runtime_error("out of memory");
        const bool read = attempt([this] {
            png_init_io(png, file.get());
            png_read_info(png, info);
            // Expanding turns palettes into RGB, widens small grey samples to 8 bits and makes a
            // transparency chunk into alpha. The filler then gives pictures without alpha an
            // opaque one. The info is updated last, so that the channel count and depth checked
            // below are those after conversion.
            png_set_expand(png);
            png_set_strip_16(png);
            png_set_gray_to_rgb(png);
            png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
            passes = png_set_interlace_handling(png);
            png_read_update_info(png, info);
        });
        if (!read) throw std::runtime_error(message);
        // Each pass of an interlaced picture spans every row, so it cannot be handed over in bands.
        if (passes != 1) throw std::runtime_error("interlaced pictures are not supported");
        if (png_get_channels(png, info) != bytesPerPixel || png_get_bit_depth(png, info) != 8) {
            throw std::runtime_error("unexpected pixel layout");
        }
    }

    SDL_Point size() const {
        return {static_cast<int>(png_get_image_width(png, info)), static_cast<int>(png_get_image_height(png, info))};
    }

    // The next rows, one after the other with no gap, premultiplied.
    void read(std::span<Uint8> pixels) {
        const std::size_t rowBytes = std::size_t(size().x) * bytesPerPixel;
        const bool read = attempt([&] {
            // libpng keeps its place in the file, so each call goes on from the row where the last
            // one ended. Only whole rows are filled.
            for (std::size_t row = 0; row + rowBytes <= pixels.size(); row += rowBytes) {
                png_read_row(png, pixels.data() + row, nullptr);
            }
        });
        if (!read) throw std::runtime_error(message);
        premultiply(pixels);
    }

private:
    struct CloseFile {
        void operator()(std::FILE* open) const { std::fclose(open); }
    };

    // Freed even when the constructor fails.
    struct Decoder {
        png_structp png = nullptr;
        png_infop info = nullptr;
        Decoder() = default;
        // The file is declared before the decoder and so is closed after this has run.
        ~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }
        Decoder(const Decoder&) = delete;
        Decoder& operator=(const Decoder&) = delete;
    };

    // libpng tells of an error by jumping back into this function, over whatever `step` was doing, so nothing that
    // `step` makes may need to be destroyed.
    template <class Step>
    bool attempt(const Step& step) {
        if (setjmp(png_jmpbuf(png)) != 0) return false;  // NOLINT(cert-err52-cpp): libpng's way
        step();
        return true;
    }

    static void fail(png_structp png, png_const_charp what) {
        // The text is copied into the reader before the jump, because libpng's own buffer need not
        // outlast it. libpng does not allow an error handler to return.
        static_cast<PngReader*>(png_get_error_ptr(png))->message = what;
        png_longjmp(png, 1);
    }
    // With no handler given, libpng would print its warnings to standard error.
    static void warn(png_structp, png_const_charp) {}

    std::unique_ptr<std::FILE, CloseFile> file;
    Decoder decoder;
    png_structp& png = decoder.png;
    png_infop& info = decoder.info;
    int passes = 1;
    std::string message;
};

}  // namespace

SdlSurface decodeImage(const std::filesystem::path& file) {
    try {
        PngReader reader(file);
        const SDL_Point size = reader.size();
        SdlSurface pixels(
            orThrow(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32), "out of memory"));
        const std::size_t rowBytes = std::size_t(size.x) * bytesPerPixel;
        // A surface's pitch may be larger than its row of pixels, so each row is read to its own
        // start.
        for (int row = 0; row < size.y; ++row) {
            reader.read({static_cast<Uint8*>(pixels->pixels) + std::ptrdiff_t{row} * pixels->pitch, rowBytes});
        }
        return pixels;
    } catch (const std::exception& error) {
        throw std::runtime_error("Cannot load " + file.string() + ": " + error.what());
    }
}

// The thread is the last member declared, so the mutex, the queue and the counters exist before
// decode() touches them.
PngStream::PngStream(std::filesystem::path file) : file(std::move(file)), decoder([this] { decode(); }) {}

PngStream::~PngStream() {
    {
        // Setting the flag under the lock keeps the decoder from missing the wake-up between
        // testing its condition and going to sleep. A band already being decoded is finished
        // first, since only bandMemory() looks at the flag.
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    decoder.join();
}

std::vector<PngStream::Band> PngStream::take() {
    const std::lock_guard lock(mutex);
    // A failure comes before any bands still waiting, which are then not handed over.
    if (!failure.empty()) throw std::runtime_error("Cannot load " + file.string() + ": " + failure);
    std::vector<Band> bands(std::make_move_iterator(waiting.begin()), std::make_move_iterator(waiting.end()));
    waiting.clear();
    for (const Band& band : bands) rowsTaken += band.rows;
    bytesWaiting = 0;
    changed.notify_all();
    return bands;
}

SDL_Point PngStream::size() {
    const std::lock_guard lock(mutex);
    return imageSize;
}

bool PngStream::finished() {
    const std::lock_guard lock(mutex);
    // Before the header is read both numbers are 0, and without the first test the stream would
    // look finished.
    return imageSize.y > 0 && rowsTaken == imageSize.y;
}

void PngStream::recycle(std::vector<Uint8> memory) {
    const std::lock_guard lock(mutex);
    spare.push_back(std::move(memory));
}

void PngStream::decode() {
    try {
        PngReader reader(file);
        const SDL_Point size = reader.size();
        {
            const std::lock_guard lock(mutex);
            imageSize = size;
        }
        const std::size_t rowBytes = std::size_t(size.x) * bytesPerPixel;
        // A picture 2048 wide has rows of 8192 bytes, which makes 128 rows a band; at 300 rows
        // high it comes in bands of 128, 128 and 44. A row larger than a whole band still goes
        // out, one at a time.
        const int bandRows = static_cast<int>(std::max<std::size_t>(1, bandBytes / rowBytes));
        for (int top = 0; top < size.y; top += bandRows) {
            const int rows = std::min(bandRows, size.y - top);
            std::vector<Uint8> pixels = bandMemory(rowBytes * rows);
            // Empty memory means that the stream is stopping, as a band has at least one row.
            if (pixels.empty()) return;
            reader.read(pixels);
            // Locked only after the row data is decoded, so that the owner's calls do not wait for
            // libpng.
            const std::lock_guard lock(mutex);
            bytesWaiting += pixels.size();
            waiting.push_back({top, rows, std::move(pixels)});
        }
    } catch (const std::exception& error) {
        const std::lock_guard lock(mutex);
        // An exception leaving the thread would end the program, so its text is kept for take() to
        // throw on the caller's thread.
        failure = error.what();
    }
}

std::vector<Uint8> PngStream::bandMemory(std::size_t bytes) {
    std::unique_lock lock(mutex);
    // With full bands of 1 MiB, a fourth may join three that wait, but a fifth must wait for
    // take(). The test for an empty queue lets through a band that is larger than the limit by
    // itself, which would otherwise wait forever.
    changed.wait(lock, [&] { return stopping || bytesWaiting + bytes <= waitingBytes || waiting.empty(); });
    if (stopping) return {};
    std::vector<Uint8> memory;
    if (!spare.empty()) {
        memory = std::move(spare.back());
        spare.pop_back();
    }
    memory.resize(bytes);
    return memory;
}
