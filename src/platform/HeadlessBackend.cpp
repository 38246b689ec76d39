/*
 * Stands in for a machine without showing or playing anything: it records the last drawing and the
 * sounds started. Time passes only through tick, which first delivers the requested images, then
 * ages the playbacks, then runs the game's frame, so a frame already sees its loads and finished
 * sounds.
 */
#include "platform/HeadlessBackend.h"

#include <fstream>
#include <utility>

namespace {

// Sounds are not decoded, so each is taken to last this long.
constexpr int soundLength = framesPerSecond;

void requirePng(const std::filesystem::path& file) {
    std::string signature(4, '\0');
    // A file that is missing or too short leaves zero bytes in the signature and is refused too.
    std::ifstream(file, std::ios::binary).read(signature.data(), std::ssize(signature));
    if (signature != "\x89PNG") throw std::runtime_error("Cannot load " + file.string());
}

}  // namespace

HeadlessBackend::HeadlessBackend(std::filesystem::path appFolder, std::filesystem::path storageFolder, Point screenSize)
    : appFolder(std::move(appFolder)), storage(std::move(storageFolder)) {
    surface.width = screenSize.x;
    surface.height = screenSize.y;
}

void HeadlessBackend::tick() {
    // The list is emptied first, because a callback may request another image. That one waits for
    // the next tick.
    for (const Load& load : std::exchange(loads, {})) {
        requirePng(load.image.file);
        images[++lastImageId] = load.image;
        load.done({lastImageId});
    }
    // A looping playback keeps its full count and ends only when stopped; any other is dropped on
    // the 60th tick after its start.
    for (Playback& playback : playbacks) playback.framesLeft -= playback.looping ? 0 : 1;
    std::erase_if(playbacks, [](const Playback& playback) { return playback.framesLeft == 0; });
    surface.onFrame.dispatch();
}

void HeadlessBackend::draw(std::span<const Quad> quads, const Rect& view) {
    // Copied, since the span need not outlive the call.
    lastQuads.assign(quads.begin(), quads.end());
    lastView = view;
}

void HeadlessBackend::loadAppImage(const std::string& path, Filtering filtering, std::function<void(PixelImage)> done) {
    loads.push_back({{appFolder / path, filtering}, std::move(done)});
}

PlayingSound HeadlessBackend::startSound(const SoundClip& clip, bool looping) {
    soundsStarted.push_back(clip.name);
    playbacks.push_back({{++lastSoundId}, looping, soundLength});
    return playbacks.back().sound;
}

void HeadlessBackend::stopSound(PlayingSound sound) {
    std::erase_if(playbacks, [sound](const Playback& playback) { return playback.sound == sound; });
}

bool HeadlessBackend::isPlaying(PlayingSound sound) const {
    return std::ranges::find(playbacks, sound, &Playback::sound) != playbacks.end();
}
