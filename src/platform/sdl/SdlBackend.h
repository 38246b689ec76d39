#pragma once

#include <list>
#include <set>

#include "platform/Backend.h"
#include "platform/sdl/PngStream.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/sdl/SdlRenderer.h"

// A real machine: a window or a phone's whole screen, a pointer and a speaker.
class SdlBackend final : public Backend {
public:
    // A desktop's window takes the shape of `field`.
    SdlBackend(std::string title, const Rect& field, std::span<const SoundClip> sounds);

    // Runs frames until the application exits.
    void run();

    // On standard error, and in a message box where there is a display.
    static void tellFatalError(const std::string& title, const std::string& message);

    void draw(std::span<const Quad> quads, const Rect& view) override { renderer.draw(quads, view); }
    void loadAppImage(const std::string& path, Filtering filtering, std::function<void(PixelImage)> done) override;
    void releaseImage(PixelImage image) override { renderer.release(image); }
    PlayingSound startSound(const SoundClip& clip, bool looping) override { return audio.start(clip, looping); }
    void stopSound(PlayingSound sound) override { audio.stop(sound); }
    bool isPlaying(PlayingSound sound) const override { return audio.isPlaying(sound); }
    void setMasterVolume(double masterVolume) override { audio.setVolume(masterVolume); }
    std::filesystem::path storageFolder() const override;
    void reportFault(const std::string& message) override;

private:
    struct Load {
        Load(std::filesystem::path file, Filtering filtering, std::function<void(PixelImage)> done)
            : pixels(std::move(file)), filtering(filtering), done(std::move(done)) {}

        PngStream pixels;
        Filtering filtering;
        std::function<void(PixelImage)> done;
        // Once its texture is made.
        PixelImage image{};
        // The rows so far, kept only to make mipmaps from.
        std::vector<Uint8> keptRows;
    };

    void deliverEvents();
    void deliverImages();

    std::string title;
    SdlVideo video;
    SdlWindow window;
    SdlRenderer renderer;
    SdlAudio audio;
    SdlEvents events;
    std::list<Load> loads;
    int lastImageId = 0;
    std::set<std::string> faultsTold;
};
