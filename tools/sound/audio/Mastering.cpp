#include "audio/Mastering.h"

#include <algorithm>
#include <numeric>

namespace sound {
namespace {

// Encoding moves peaks a little, so the ceiling leaves room under -1 dB.
constexpr double ceilingDecibels = -2.5;
// How far a peak may stand above the sound's loudness. Tall, thin peaks add nothing but would clip a crowded sum.
constexpr double oneShotCrest = 9;
constexpr double loopCrest = 11;
constexpr double inaudibleBelowHertz = 38;

double decibelsOf(double power) { return 10 * std::log10(power); }

double mean(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// The ear makes little of the deep bass and much of the treble.
Signal heardPower(const Signal& signal) {
    Signal heard = signal.highPassed(70);
    const Signal treble = heard.highPassed(1500);
    for (std::size_t i = 0; i < heard.size(); ++i) heard[i] = heard[i] * heard[i] + 1.5 * treble[i] * treble[i];
    return heard;
}

// The heard power of each of a row of overlapping windows.
std::vector<double> windowPowers(const Stereo& sound) {
    const std::size_t window = samplesIn(0.2);
    Signal power = heardPower(sound.left);
    power.add(heardPower(sound.right));
    std::vector<double> powers;
    for (std::size_t start = 0; start < power.size(); start += window / 8) {
        double sum = 0;
        for (std::size_t i = start; i < std::min(start + window, power.size()); ++i) sum += power[i];
        powers.push_back(sum / static_cast<double>(window));
    }
    return powers;
}

double peakAt(const Stereo& sound, std::size_t i) {
    return std::max(std::abs(sound.left[i]), std::abs(sound.right[i]));
}

// Ducks smoothly under each peak that passes the ceiling. It goes round twice, so that a loop's ends agree.
void limit(Stereo& sound, double ceiling) {
    const double attack = 1 / (0.002 * sampleRate);
    const double release = 1 / (0.03 * sampleRate);
    const std::size_t count = sound.size();
    std::vector<double> cut(count);
    for (std::size_t i = 0; i < count; ++i) cut[i] = 1 - ceiling / std::max(ceiling, peakAt(sound, i));
    for (std::size_t i = 1; i < 2 * count; ++i) {
        cut[i % count] = std::max(cut[i % count], cut[(i - 1) % count] * (1 - release));
    }
    for (std::size_t i = 2 * count; i > 0; --i) {
        cut[(i - 1) % count] = std::max(cut[(i - 1) % count], cut[i % count] * (1 - attack));
    }
    for (std::size_t i = 0; i < count; ++i) {
        sound.left[i] *= 1 - cut[i];
        sound.right[i] *= 1 - cut[i];
    }
}

// Limiting takes some loudness away, which a second round gives back.
Stereo levelled(Stereo sound, double (*measure)(const Stereo&), double loudness, double crest) {
    for (int round = 0; round < 2; ++round) {
        const double gain = gainOf(loudness - measure(sound));
        sound = {sound.left.shaped(gain), sound.right.shaped(gain)};
        limit(sound, gainOf(std::min(loudness + crest, ceilingDecibels)));
    }
    return sound;
}

std::size_t audibleLength(const Stereo& sound) {
    const double silence = std::max(sound.left.peak(), sound.right.peak()) * gainOf(-54);
    std::size_t length = sound.size();
    while (peakAt(sound, length - 1) < silence) --length;
    return length;
}

}  // namespace

double greatestLoudness(const Stereo& sound) { return decibelsOf(std::ranges::max(windowPowers(sound))); }

double sustainedLoudness(const Stereo& sound) {
    std::vector<double> powers = windowPowers(sound);
    const double pause = mean(powers) / 10;
    std::erase_if(powers, [&](double power) { return power < pause; });
    return decibelsOf(mean(powers));
}

Stereo masterOneShot(Stereo sound, double loudness) {
    constexpr double fadeInSeconds = 0.001;
    constexpr double fadeOutSeconds = 0.02;
    const std::size_t length = audibleLength(sound) + samplesIn(fadeOutSeconds);
    for (Signal* channel : {&sound.left, &sound.right}) {
        channel->resize(length);
        *channel = channel->highPassed(inaudibleBelowHertz).faded(fadeInSeconds, fadeOutSeconds);
    }
    return levelled(std::move(sound), greatestLoudness, loudness, oneShotCrest);
}

Stereo masterLoop(Stereo sound, double loopSeconds, double loudness) {
    for (Signal* channel : {&sound.left, &sound.right}) {
        const Signal whole = channel->highPassed(inaudibleBelowHertz);
        *channel = Signal(loopSeconds);
        for (std::size_t i = 0; i < whole.size(); ++i) (*channel)[i % channel->size()] += whole[i];
    }
    return levelled(std::move(sound), sustainedLoudness, loudness, loopCrest);
}

}  // namespace sound
