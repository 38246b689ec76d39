/*
 * Sums the playing voices into a float buffer and writes the result back as 16-bit samples under
 * one shared gain. Callers change the voices and the volume, mixInto plays them, and all of it
 * happens under one mutex, so a call from another thread waits for a running mix. A stopped voice
 * is only marked; the following mixes fade it out and then drop it.
 */
#include "platform/Mixer.h"

#include <cmath>

namespace {

constexpr std::size_t channels = 2;
constexpr float fadeStep = 1 / (0.005F * Mixer::sampleRate);
constexpr float recoveryStep = 1 / (0.25F * Mixer::sampleRate);
constexpr float ceiling = 32000;

}  // namespace

// With room made beforehand, the sound thread has nothing to allocate.
Mixer::Mixer() { sum.reserve(sampleRate / 4); }

void Mixer::start(PlayingSound sound, Samples samples, bool looping) {
    const std::scoped_lock lock(mutex);
    voices.push_back({sound, samples, looping});
}

void Mixer::stop(PlayingSound sound) {
    const std::scoped_lock lock(mutex);
    for (Voice& voice : voices) voice.stopping |= voice.sound == sound;
}

bool Mixer::isPlaying(PlayingSound sound) const {
    const std::scoped_lock lock(mutex);
    return std::ranges::any_of(voices, [sound](const Voice& voice) { return voice.sound == sound && !voice.stopping; });
}

void Mixer::setVolume(double masterVolume) {
    const std::scoped_lock lock(mutex);
    volume = static_cast<float>(masterVolume);
}

void Mixer::mixInto(std::span<std::int16_t> stream) {
    const std::scoped_lock lock(mutex);
    sum.assign(stream.begin(), stream.end());
    for (Voice& voice : voices) voice.addTo(sum);
    std::erase_if(voices, [](const Voice& voice) { return voice.finished(); });

    for (std::size_t left = 0; left < sum.size(); left += channels) {
        gain = std::clamp(volume, gain - fadeStep, gain + recoveryStep);
        const float peak = std::max(std::abs(sum[left]), std::abs(sum[left + 1]));
        // The gain drops at once but climbs back by recoveryStep: a peak of 64000 at gain 1 sets
        // it to 0.5, and the way back to 1 takes about 5500 frames, an eighth of a second.
        if (peak * gain > ceiling) gain = ceiling / peak;
        for (const std::size_t at : {left, left + 1}) stream[at] = static_cast<std::int16_t>(sum[at] * gain);
    }
}

void Mixer::Voice::addTo(std::span<float> sum) {
    for (std::size_t left = 0; left < sum.size() && !finished(); left += channels) {
        for (const std::size_t at : {left, left + 1}) sum[at] += gain * static_cast<float>(samples[position++]);
        // Wrapping before finished() is asked again keeps a loop from counting as played out.
        if (looping && position == samples.size()) position = 0;
        if (stopping) gain -= fadeStep;
    }
}
