/*
 * Makes the raw sounds, from noise, tones and struck bodies, and puts them together by layering,
 * scattering and playing notes in a row. One random generator is shared by all of them, so each
 * draw shifts the numbers that later ones get, and seedChance sets where the row of numbers
 * begins.
 */
#include "audio/Sources.h"

#include <random>

namespace sound {
namespace {

std::mt19937& generator() {
    static std::mt19937 shared;
    return shared;
}

// Rounds off a sawtooth's jump, whose sharp corner would otherwise fold back as stray whistles.
double jumpSmoothing(double phase, double step) {
    // The correction spans one step on either side of the jump. With a step of 0.01, a phase of
    // 0.005 gives -0.25, so buzz puts out -0.74 in place of -0.99.
    if (phase < step) return -std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return std::pow(1 - (1 - phase) / step, 2);
    return 0;
}

}  // namespace

void seedChance(std::string_view name) {
    std::seed_seq seed(name.begin(), name.end());
    generator().seed(seed);
}

double chanceBetween(double low, double high) {
    // Scales the raw output by hand, as the standard distributions may give different numbers in
    // different standard libraries. Both ends can be reached.
    return low + (high - low) * static_cast<double>(generator()()) / static_cast<double>(std::mt19937::max());
}

Signal noise(double seconds) {
    Signal result(seconds);
    for (std::size_t i = 0; i < result.size(); ++i) result[i] = chanceBetween(-1, 1);
    return result;
}

Signal wander(double seconds, double hertz) { return noise(seconds).lowPassed(hertz).normalised(); }

Signal tone(double seconds, const Curve& hertz) {
    Signal result(seconds);
    double phase = 0;
    for (std::size_t i = 0; i < result.size(); ++i) {
        result[i] = std::sin(phase);
        // Adding up each sample's own turn lets the pitch glide without a jump in the wave.
        phase += fullTurn * hertz.at(result.progressAt(i)) / sampleRate;
    }
    return result;
}

Signal buzz(const Signal& pitch) {
    Signal result = pitch;
    // Halfway along, the sawtooth crosses zero, so the sound starts without a click.
    double phase = 0.5;
    for (std::size_t i = 0; i < result.size(); ++i) {
        const double step = pitch[i] / sampleRate;
        result[i] = 2 * phase - 1 - jumpSmoothing(phase, step);
        phase = std::fmod(phase + step, 1);
    }
    return result;
}

Signal struck(Material material, const Curve& hertz, double seconds) {
    constexpr double highestAudible = 15000;
    constexpr double contactSeconds = 0.012;
    // The blow itself: 12 ms of noise around three times the starting pitch, under which the modes
    // ring.
    Signal result = noise(contactSeconds).bandPassed(3 * hertz.at(0), 1).decaying();
    for (const Mode& mode : material) {
        // Judged by the starting pitch alone. Crystal struck at 3000 Hz keeps its mode at 8280 Hz
        // but drops the one at 16200 Hz.
        if (mode.pitch * hertz.at(0) > highestAudible) continue;
        result.add(tone(seconds * mode.life, hertz.times(mode.pitch)).decaying(), mode.strength);
    }
    return result;
}

Signal layered(std::initializer_list<Layer> layers) {
    Signal result;
    for (const Layer& layer : layers) result.add(layer.signal.normalised(), layer.gain, layer.start);
    return result;
}

Signal scattered(int count, double seconds, const std::function<Signal()>& grain) {
    Signal result;
    for (int i = 0; i < count; ++i) {
        // The first grain falls at zero, so the sound starts at once. Later ones stray up to half
        // a place, and the power crowds them towards the start: the middle one of ten, at 0.5,
        // moves to about 0.38.
        const double progress = i == 0 ? 0 : std::pow((i + chanceBetween(-0.5, 0.5)) / count, 1.4);
        const double strength = chanceBetween(0.45, 1) * (1 - 0.85 * progress);
        result.add(grain().normalised(), strength, progress * seconds);
    }
    return result;
}

Signal run(Material material, std::initializer_list<int> keys, double gapSeconds, double ringSeconds) {
    Signal result;
    double start = 0;
    for (const int key : keys) {
        result.add(struck(material, hertzOf(key), ringSeconds), chanceBetween(0.85, 1), start);
        start += gapSeconds;
    }
    return result;
}

}  // namespace sound
