#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "audio/Curve.h"

namespace sound {

constexpr int sampleRate = 44100;
constexpr double fullTurn = 2 * std::numbers::pi;

inline std::size_t samplesIn(double seconds) { return static_cast<std::size_t>(std::llround(seconds * sampleRate)); }
inline double secondsAt(std::size_t sample) { return static_cast<double>(sample) / sampleRate; }
inline double gainOf(double decibels) { return std::pow(10, decibels / 20); }
inline double hertzOf(int midiKey) { return 440 * std::exp2((midiKey - 69) / 12.0); }

// One channel of sound. Each treatment returns a treated copy, so that a recipe reads as a chain.
class Signal {
public:
    explicit Signal(double seconds = 0) : samples(samplesIn(seconds)) {}

    std::size_t size() const { return samples.size(); }
    double seconds() const { return secondsAt(size()); }
    double progressAt(std::size_t sample) const { return static_cast<double>(sample) / static_cast<double>(size()); }
    double& operator[](std::size_t sample) { return samples[sample]; }
    double operator[](std::size_t sample) const { return samples[sample]; }
    double peak() const;

    void resize(std::size_t count) { samples.resize(count); }
    // Mixes the other signal in, growing to hold it.
    void add(const Signal& other, double gain = 1, double startSeconds = 0);

    Signal shaped(const Curve& gain) const;
    Signal normalised() const;
    // Dies away evenly to a hundredth by its end, as anything struck does.
    Signal decaying() const;
    Signal faded(double inSeconds, double outSeconds) const;
    Signal fluttering(const Curve& hertz, double depth) const;
    // Rounds the peaks off, which adds the overtones that let a small speaker suggest a deep sound.
    Signal driven(double drive) const;
    Signal lowPassed(const Curve& hertz) const;
    Signal highPassed(const Curve& hertz) const;
    Signal bandPassed(const Curve& hertz, double sharpness) const;

private:
    enum class Pass { low, band, high };

    Signal filtered(Pass pass, const Curve& hertz, double sharpness) const;
    // A copy in which each sample is replaced by treat(value, index), in order.
    template <typename Treatment>
    Signal treated(Treatment treat) const;

    std::vector<double> samples;
};

}  // namespace sound
