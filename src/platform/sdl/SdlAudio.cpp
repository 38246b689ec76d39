/*
 * Plays sounds in two ways, chosen by whether the clip has an entry in the decoded map. Those with
 * one go to the Mixer, which adds them to SDL_mixer's output in a post-mix callback; the others
 * take the single music stream. Ids come from one counter, so comparing with streamSound tells
 * which way a sound went.
 */
#include "platform/sdl/SdlAudio.h"

namespace {

// In bytes of Ogg: some fifteen seconds.
constexpr std::size_t longestDecodedClip = 300'000;
constexpr int bufferFrames = 1024;

SDL_RWops* reader(const SoundClip& clip) {
    // This does not copy the bytes, so they must stay in place as long as the music plays from
    // them.
    return SDL_RWFromConstMem(clip.bytes.data(), static_cast<int>(clip.bytes.size()));
}

// SDL_mixer has put the music into the stream by now.
void addEffects(void* mixer, Uint8* stream, int bytes) {
    // The length is counted in samples, not frames: 1024 stereo frames are 4096 bytes, or 2048
    // samples.
    static_cast<Mixer*>(mixer)->mixInto({reinterpret_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t)});
}

}  // namespace

SdlAudio::SdlAudio(std::span<const SoundClip> clips)
    : deviceOpen(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 Mix_OpenAudioDevice(Mixer::sampleRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) == 0) {
    if (!deviceOpen) return;
    // Now, so that the two threads do not both start the decoder.
    Mix_Init(MIX_INIT_OGG);
    Mix_SetPostMix(addEffects, &mixer);
    decodeInBackground(clips);
}

SdlAudio::~SdlAudio() {
    if (!deviceOpen) return;
    // Assigning an empty thread asks the decoder to stop and joins it, so no clip is being decoded
    // when SDL_mixer closes. The callback goes next, before the samples that it may be reading are
    // freed.
    decoder = {};
    Mix_SetPostMix(nullptr, nullptr);
    stream.reset();
    decoded.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

PlayingSound SdlAudio::start(const SoundClip& clip, bool looping) {
    if (!deviceOpen) return {};
    const PlayingSound sound{++lastId};
    const auto found = decoded.find(clip.name);
    if (found == decoded.end()) return streamSound = startStream(clip, looping) ? sound : PlayingSound{};

    // A sound wanted in the first moments, before its turn to be decoded, is skipped rather than waited for.
    if (found->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return {};
    const Chunk& chunk = found->second.get();
    if (!chunk) return {};
    mixer.start(sound, {reinterpret_cast<const std::int16_t*>(chunk->abuf), chunk->alen / sizeof(std::int16_t)},
                looping);
    return sound;
}

void SdlAudio::stop(PlayingSound sound) {
    if (sound == streamSound) stream.reset();
    mixer.stop(sound);
}

bool SdlAudio::isPlaying(PlayingSound sound) const {
    // streamSound keeps its id after a stop, so the stream itself has to be checked too.
    return sound == streamSound ? stream && Mix_PlayingMusic() : mixer.isPlaying(sound);
}

void SdlAudio::decodeInBackground(std::span<const SoundClip> clips) {
    std::vector<std::packaged_task<Chunk()>> tasks;
    for (const SoundClip& clip : clips) {
        // Left out of the map, which is what makes start() stream it.
        if (clip.bytes.size() > longestDecodedClip) continue;
        tasks.emplace_back([clip] { return Chunk(Mix_LoadWAV_RW(reader(clip), SDL_TRUE)); });
        decoded[clip.name] = tasks.back().get_future();
    }
    // The map is complete before the thread starts, and the thread touches only its tasks, so
    // lookups need no lock.
    decoder = std::jthread([tasks = std::move(tasks)](const std::stop_token& stop) mutable {
        for (auto& task : tasks) {
            if (!stop.stop_requested()) task();
        }
    });
}

bool SdlAudio::startStream(const SoundClip& clip, bool looping) {
    stream.reset(Mix_LoadMUS_RW(reader(clip), SDL_TRUE));
    // Mix_PlayMusic takes the number of times to play, with -1 for endless.
    return stream && Mix_PlayMusic(stream.get(), looping ? -1 : 1) == 0;
}
