#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "platform/Backend.h"

// Adds up any number of sounds, as 16-bit stereo with left and right interleaved. `mixInto` may run on another thread.
class Mixer {
public:
    static constexpr int sampleRate = 44100;
    using Samples = std::span<const std::int16_t>;

    Mixer();

    // The samples must outlive the playback.
    void start(PlayingSound sound, Samples samples, bool looping);
    // The sound dies away over a few milliseconds, since cutting it in mid-wave would click.
    void stop(PlayingSound sound);
    bool isPlaying(PlayingSound sound) const;
    void setVolume(double masterVolume);

    // Adds the sounds to what the stream already holds. A sum that would clip is turned down instead.
    void mixInto(std::span<std::int16_t> stream);

private:
    struct Voice {
        PlayingSound sound;
        Samples samples;
        bool looping;
        std::size_t position = 0;
        float gain = 1;
        bool stopping = false;

        bool finished() const { return gain <= 0 || position == samples.size(); }
        void addTo(std::span<float> sum);
    };

    mutable std::mutex mutex;
    std::vector<Voice> voices;
    std::vector<float> sum;
    float volume = 1;
    // What is being applied, which follows the volume and the limiter smoothly.
    float gain = 1;
};
