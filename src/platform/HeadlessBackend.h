#pragma once

#include <map>
#include <set>
#include <vector>

#include "platform/Backend.h"

// A machine without a screen or a speaker, which runs a frame whenever it is told to and remembers what it was given.
class HeadlessBackend final : public Backend {
public:
    struct Image {
        std::filesystem::path file;
        Filtering filtering;
    };

    // Images are looked for in `appFolder`, but not decoded.
    HeadlessBackend(std::filesystem::path appFolder, std::filesystem::path storageFolder, Point screenSize);

    // Delivers the images asked for since the last tick, then runs one frame.
    void tick();

    // The images that are loaded, by their ids.
    std::map<int, Image> images;
    // What the last `surface.onDraw` drew.
    std::vector<Quad> lastQuads;
    Rect lastView;
    // For the caller to read and clear.
    std::vector<std::string_view> soundsStarted;
    std::set<std::string> faults;
    double masterVolume = 1;

    void draw(std::span<const Quad> quads, const Rect& view) override;
    void loadAppImage(const std::string& path, Filtering filtering, std::function<void(PixelImage)> done) override;
    void releaseImage(PixelImage image) override { images.erase(image.id); }
    PlayingSound startSound(const SoundClip& clip, bool looping) override;
    void stopSound(PlayingSound sound) override;
    bool isPlaying(PlayingSound sound) const override;
    void setMasterVolume(double volume) override { masterVolume = volume; }
    std::filesystem::path storageFolder() const override { return storage; }
    void reportFault(const std::string& message) override { faults.insert(message); }

private:
    struct Load {
        Image image;
        std::function<void(PixelImage)> done;
    };
    struct Playback {
        PlayingSound sound;
        bool looping;
        int framesLeft;
    };

    std::filesystem::path appFolder, storage;
    std::vector<Load> loads;
    std::vector<Playback> playbacks;
    int lastImageId = 0, lastSoundId = 0;
};
