/*
 * Treats one channel of samples: mixing, gain curves, fades, flutter, distortion and filters. Most
 * treatments hand a small function to treated, which copies the signal and replaces its samples
 * one after another, so a function can carry a phase or a filter's memory along. Curves are read
 * by progress, and therefore stretch with the length of the signal.
 */
#include "audio/Signal.h"

#include <algorithm>

namespace sound {
namespace {

// At this sharpness the low and high passes stay flat up to their cutoff, with no bump before it.
constexpr double flatResponse = std::numbers::sqrt2 / 2;

}  // namespace

template <typename Treatment>
Signal Signal::treated(Treatment treat) const {
    Signal result = *this;
    for (std::size_t i = 0; i < size(); ++i) result[i] = treat(samples[i], i);
    return result;
}

double Signal::peak() const {
    double highest = 0;
    for (const double value : samples) highest = std::max(highest, std::abs(value));
    return highest;
}

void Signal::add(const Signal& other, double gain, double startSeconds) {
    const std::size_t start = samplesIn(startSeconds);
    // Grows before mixing: 1000 samples added at 0.5 seconds to a shorter signal make it 23050
    // samples long.
    resize(std::max(size(), start + other.size()));
    for (std::size_t i = 0; i < other.size(); ++i) samples[start + i] += gain * other[i];
}

Signal Signal::shaped(const Curve& gain) const {
    return treated([&](double value, std::size_t i) { return value * gain.at(progressAt(i)); });
}

Signal Signal::normalised() const { return shaped(1 / peak()); }

Signal Signal::decaying() const {
    constexpr double attackSeconds = 0.001;
    constexpr double remainder = 0.01;
    // The strength is 0.1 halfway and 0.01 at the end, where the fade over the last fifth takes it
    // down to zero.
    return treated([&](double value, std::size_t i) { return value * std::pow(remainder, progressAt(i)); })
        .faded(attackSeconds, seconds() / 5);
}

Signal Signal::faded(double inSeconds, double outSeconds) const {
    return treated([&](double value, std::size_t i) {
        // The smallest factor wins, so fades that overlap in a short sound never lift it above its
        // own level.
        return value * std::min({1.0, secondsAt(i) / inSeconds, secondsAt(size() - 1 - i) / outSeconds});
    });
}

Signal Signal::fluttering(const Curve& hertz, double depth) const {
    double phase = 0;
    return treated([&](double value, std::size_t i) {
        phase += fullTurn * hertz.at(progressAt(i)) / sampleRate;
        // The gain swings between 1 and 1 - depth, starting at 1; a depth of 0.6 dips to 0.4.
        return value * (1 - depth * (1 - std::cos(phase)) / 2);
    });
}

Signal Signal::driven(double drive) const {
    // Scaling by the peak makes the effect independent of the input's level. With a drive of 3 the
    // peak comes out at 0.995 and a tenth of it at 0.29, so quiet parts gain on loud ones.
    const double gain = drive / peak();
    return treated([&](double value, std::size_t) { return std::tanh(value * gain); });
}

Signal Signal::lowPassed(const Curve& hertz) const { return filtered(Pass::low, hertz, flatResponse); }

Signal Signal::highPassed(const Curve& hertz) const { return filtered(Pass::high, hertz, flatResponse); }

Signal Signal::bandPassed(const Curve& hertz, double sharpness) const { return filtered(Pass::band, hertz, sharpness); }

// A state-variable filter, which stays stable however fast its frequency sweeps.
Signal Signal::filtered(Pass pass, const Curve& hertz, double sharpness) const {
    // The tangent below runs off to infinity at half the sample rate, so the cutoff stops short of
    // it, at 19845 Hz.
    constexpr double highestHertz = 0.45 * sampleRate;
    const double damping = 1 / sharpness;
    double tunedTo = 0;
    double tuning = 0;
    double bandState = 0;
    double lowState = 0;
    return treated([&](double value, std::size_t i) {
        // The tangent is worked out again only when the frequency moves, so a constant curve costs
        // just one.
        if (const double wanted = hertz.at(progressAt(i)); wanted != tunedTo) {
            tunedTo = wanted;
            tuning = std::tan(std::numbers::pi * std::min(wanted, highestHertz) / sampleRate);
        }
        // High depends on band and low of the same sample, and they on it; this is that loop
        // solved for high, from the two states.
        const double high = (value - (damping + tuning) * bandState - lowState) / (1 + tuning * (damping + tuning));
        const double band = tuning * high + bandState;
        const double low = tuning * band + lowState;
        bandState = tuning * high + band;
        lowState = tuning * band + low;
        // At its centre the band output is sharpness times too strong, which the damping undoes.
        if (pass == Pass::band) return band * damping;
        return pass == Pass::low ? low : high;
    });
}

}  // namespace sound
