#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "platform/EmbeddedAsset.h"
#include "platform/Geometry.h"
#include "platform/HandlerList.h"

inline constexpr int framesPerSecond = 60;

// An image that the back end holds, ready for drawing. The default one is plain white.
struct PixelImage {
    int id = 0;
    bool operator==(const PixelImage&) const = default;
};

// Linear filtering looks ragged below half size, so an image that is drawn that small asks for reduced copies.
enum class Filtering { linear, mipmapped };

// Red, green, blue and opacity from 0 to 1, which multiply an image's own.
struct Colour {
    float r = 1, g = 1, b = 1, a = 1;
};

// A rectangle of an image and where it goes on the screen.
struct Quad {
    PixelImage image;
    // In image pixels.
    Rect source;
    // In device pixels: where the source's corners go, clockwise from its top left.
    std::array<Point, 4> corners;
    Colour colour;
};

// The bytes of an Ogg Vorbis file.
using SoundClip = EmbeddedAsset;

// One playback of a clip. The default one stands for a playback that could not start.
struct PlayingSound {
    int id = 0;
    bool operator==(const PlayingSound&) const = default;
};

// The screen and the pointer, in device pixels.
struct DisplaySurface {
    double width = 0, height = 0;
    // Sixty times a second of game time.
    HandlerList<> onFrame;
    // Whenever the screen wants a new picture, which is given to Backend::draw.
    HandlerList<> onDraw;
    HandlerList<Point> onPointerDown, onPointerMove, onPointerUp;
    // The press in progress will have no release, because the machine has taken the pointer away, as it does when the
    // application leaves the screen.
    HandlerList<> onPointerCancel;
};

struct AppLifecycle {
    HandlerList<> onActivate, onDeactivate, onBackKey;
    bool exiting = false;

    // Ends the application once this frame is over.
    void exit() { exiting = true; }
};

// Everything the game needs of a machine. Events and loaded images are delivered between frames, on the frame thread.
class Backend {
public:
    Backend();
    virtual ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    // The one back end that exists at a time.
    static Backend& instance();

    DisplaySurface surface;
    AppLifecycle lifecycle;

    // Draws a whole frame: black, and the quads as far as they lie within `view`.
    virtual void draw(std::span<const Quad> quads, const Rect& view) = 0;

    // Loads an image from the application's folder. One that cannot be loaded ends the run with an exception that
    // names the file.
    virtual void loadAppImage(const std::string& path, Filtering filtering, std::function<void(PixelImage)> done) = 0;
    virtual void releaseImage(PixelImage image) = 0;

    virtual PlayingSound startSound(const SoundClip& clip, bool looping) = 0;
    virtual void stopSound(PlayingSound sound) = 0;
    virtual bool isPlaying(PlayingSound sound) const = 0;
    virtual void setMasterVolume(double masterVolume) = 0;

    // Where the player's files are kept.
    virtual std::filesystem::path storageFolder() const = 0;

    // Tells of a mistake in the game itself that need not end it, such as a picture that its atlas lacks.
    virtual void reportFault(const std::string& message) = 0;
};
