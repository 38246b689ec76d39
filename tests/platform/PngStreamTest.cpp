/*
 * Writes PNG files with a computable pattern, decodes them through the stream and compares the
 * bytes with the same pattern worked out by hand. The stream decodes in the background while the
 * test takes finished bands, copies their rows and gives the buffers back until the stream says it
 * is finished. The tests also bound how much may wait untaken, and require a failed decode to
 * surface while the bands are being taken. The one-piece decoder is held to the same pixels and
 * also has to throw on bad files.
 */
#include <gmock/gmock.h>

#include <SDL_image.h>

#include <fstream>

#include "drive/TemporaryFolder.h"
#include "platform/sdl/PngStream.h"

namespace {

using testing::StartsWith;

// Every pixel different, and a quarter of them half clear.
Uint8 channel(int x, int y, int which) {
    if (which == 3) return (x + y) % 4 == 0 ? 128 : 255;
    // The cast wraps at 256, so the colours keep changing across a picture of any size.
    return static_cast<Uint8>(x * 7 + y * 13 + which * 50);
}

// The pattern is painted with alpha and then converted, so a format without alpha yields a file
// that has none. Returns the path it was given.
std::filesystem::path writePng(const std::filesystem::path& file, int width, int height, Uint32 format) {
    const SdlSurface picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < height; ++y) {
        // A row may be padded, so rows are stepped by the pitch and not by width * 4.
        auto* row = static_cast<Uint8*>(picture->pixels) + std::ptrdiff_t{y} * picture->pitch;
        for (int x = 0; x < width; ++x) {
            for (int which = 0; which < 4; ++which) row[x * 4 + which] = channel(x, y, which);
        }
    }
    const SdlSurface converted(SDL_ConvertSurfaceFormat(picture.get(), format, 0));
    if (IMG_SavePNG(converted.get(), file.c_str()) != 0) throw sdlError("Cannot write " + file.string());
    return file;
}

// What the pixel at (x, y) should be once decoded, with or without the file's alpha.
std::array<Uint8, 4> expected(int x, int y, bool withAlpha) {
    const unsigned alpha = withAlpha ? channel(x, y, 3) : 255;
    std::array<Uint8, 4> pixel{};
    // Adding 127 rounds to the nearest value: 50 at alpha 128 gives (6400 + 127) / 255 = 25. At
    // alpha 255 the channel comes out unchanged.
    for (int which = 0; which < 3; ++which)
        pixel[which] = static_cast<Uint8>((channel(x, y, which) * alpha + 127) / 255);
    pixel[3] = static_cast<Uint8>(alpha);
    return pixel;
}

// Takes every band as the frame thread would, and puts the rows together.
std::vector<Uint8> takeAll(PngStream& stream) {
    std::vector<Uint8> pixels;
    while (!stream.finished()) {
        for (PngStream::Band& band : stream.take()) {
            // A band has to start exactly where the rows so far end, which rules out gaps, repeats
            // and bands out of order.
            EXPECT_EQ(band.top * stream.size().x * 4, std::ssize(pixels));
            pixels.insert(pixels.end(), band.pixels.begin(), band.pixels.end());
            // The buffer is given away here, so its rows must have been copied before.
            stream.recycle(std::move(band.pixels));
        }
        std::this_thread::yield();
    }
    return pixels;
}

TEST(PngStream, HandsOverEveryRowPremultipliedInBandsFromTheTop) {
    const TemporaryFolder folder;
    // Several bands, the last of them short.
    constexpr int width = 300;
    constexpr int height = 2000;
    for (const auto& [format, withAlpha] : {std::pair{SDL_PIXELFORMAT_RGBA32, true}, {SDL_PIXELFORMAT_RGB24, false}}) {
        // Both rounds write the same path; the first round's stream is gone by then, as it lives
        // inside the loop body.
        const auto file = writePng(folder.path / "picture.png", width, height, format);
        PngStream stream(file);
        const std::vector<Uint8> pixels = takeAll(stream);
        EXPECT_EQ(stream.size().x, width);
        EXPECT_EQ(stream.size().y, height);
        // Stops the test on a wrong size, because the loops below index the pixels without a
        // check.
        ASSERT_EQ(pixels.size(), std::size_t{width} * height * 4);
        const SdlSurface whole = decodeImage(file);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const auto at = (std::size_t{width} * y + x) * 4;
                const std::array<Uint8, 4> want = expected(x, y, withAlpha);
                ASSERT_TRUE(std::equal(want.begin(), want.end(), pixels.begin() + at)) << x << ',' << y;
                const auto* same =
                    static_cast<const Uint8*>(whole->pixels) + std::ptrdiff_t{y} * whole->pitch + std::ptrdiff_t{x} * 4;
                ASSERT_TRUE(std::equal(want.begin(), want.end(), same)) << x << ',' << y;
            }
        }
    }
}

TEST(PngStream, DecodesNoFurtherAheadThanItsLimitAndStopsWhenDropped) {
    const TemporaryFolder folder;
    // Four times the limit.
    constexpr int width = 1024;
    constexpr std::size_t rowBytes = std::size_t{width} * 4;
    // A row takes 4096 bytes, so the height is the limit divided by 1024.
    const auto height = static_cast<int>(4 * PngStream::waitingBytes / rowBytes);
    const auto file = writePng(folder.path / "big.png", width, height, SDL_PIXELFORMAT_RGBA32);
    PngStream stream(file);
    // Gives the decoder time to run into its limit; taking bands earlier would make room and prove
    // nothing.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::size_t waiting = 0;
    // Takes once only, since a second call could add bands decoded after the first made room.
    for (const PngStream::Band& band : stream.take()) waiting += band.pixels.size();
    EXPECT_GT(waiting, 0U);
    EXPECT_LE(waiting, PngStream::waitingBytes);
    // The stream goes while its decoder waits for room; the test would hang if it waited for ever.
}

TEST(PngStream, AFileThatCannotBeDecodedIsNamedInTheError) {
    const TemporaryFolder folder;
    const auto whole = writePng(folder.path / "whole.png", 64, 2000, SDL_PIXELFORMAT_RGBA32);
    std::string bytes(std::filesystem::file_size(whole), '\0');
    std::ifstream(whole, std::ios::binary).read(bytes.data(), std::ssize(bytes));
    // The first half keeps a valid header, so this file fails only once decoding is under way.
    std::ofstream(folder.path / "cut.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    std::ofstream(folder.path / "text.png") << "not a picture";

    for (const std::string name : {"missing.png", "text.png", "cut.png"}) {
        const std::filesystem::path file = folder.path / name;
        // Made outside the try block: even a missing file must not throw here but later, when the
        // bands are taken.
        PngStream stream(file);
        std::string error;
        try {
            takeAll(stream);
        } catch (const std::runtime_error& thrown) {
            error = thrown.what();
        }
        // If nothing was thrown, the error is still empty and this fails.
        EXPECT_THAT(error, StartsWith("Cannot load " + file.string() + ": ")) << name;
        EXPECT_THROW(decodeImage(file), std::runtime_error) << name;
    }
}

}  // namespace
