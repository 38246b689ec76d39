#pragma once

#include <SDL_mixer.h>

#include <future>
#include <map>
#include <thread>

#include "platform/Mixer.h"
#include "platform/sdl/SdlHandles.h"

// Plays sound clips. Short ones are all decoded at the start, on a thread of their own; long ones, the music, are
// decoded as they play, one at a time. Without a sound device nothing starts.
class SdlAudio {
public:
    explicit SdlAudio(std::span<const SoundClip> clips);
    ~SdlAudio();

    PlayingSound start(const SoundClip& clip, bool looping);
    void stop(PlayingSound sound);
    bool isPlaying(PlayingSound sound) const;
    void setVolume(double masterVolume) { mixer.setVolume(masterVolume); }

private:
    using Chunk = SdlHandle<Mix_Chunk, Mix_FreeChunk>;

    void decodeInBackground(std::span<const SoundClip> clips);
    bool startStream(const SoundClip& clip, bool looping);

    bool deviceOpen = false;
    Mixer mixer;
    int lastId = 0;
    std::map<std::string_view, std::shared_future<Chunk>> decoded;
    SdlHandle<Mix_Music, Mix_FreeMusic> stream;
    PlayingSound streamSound;
    std::jthread decoder;
};
