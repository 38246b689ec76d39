/*
 * Places a signal between two speakers and makes the echoes of a valley. For the echoes, the
 * signal is smeared and sent into eight delay lines; what arrives from them at each sample is
 * mixed, heard on one side or the other, and sent off again with the new input, a little weaker
 * each time.
 */
#include "audio/Stereo.h"

#include <array>
#include <numeric>

namespace sound {
namespace {

// In samples. They are primes, so that the echoes never fall into step and ring.
constexpr std::array<std::size_t, 8> echoPaths{1013, 1277, 1531, 1811, 2087, 2411, 2749, 3163};
// Also primes in samples, but short: the longest is about 12 ms, too close to be heard as an echo.
constexpr std::array<std::size_t, 3> smearDelays{139, 373, 541};

// Spreads each click over time without colouring it.
Signal smeared(Signal signal) {
    constexpr double feedback = 0.62;
    for (const std::size_t delay : smearDelays) {
        // The untouched input is kept because the loop overwrites the signal, from which it also
        // reads its own earlier output.
        const Signal input = signal;
        for (std::size_t i = 0; i < signal.size(); ++i) {
            signal[i] = -feedback * input[i] + (i < delay ? 0 : input[i - delay] + feedback * signal[i - delay]);
        }
    }
    return signal;
}

// One way from wall to wall, along which sound is delayed, weakened and dulled.
class EchoPath {
public:
    // Longer paths lose more on each trip, so all of them die away at one rate. With a decay of 2
    // seconds, 1013 samples cost about 0.69 dB, a gain of 0.92.
    EchoPath(std::size_t length, double decaySeconds)
        : travelling(length), gain(gainOf(-60 * secondsAt(length) / decaySeconds)) {}

    // Must come before depart for the same moment, which overwrites the slot read here.
    double arrive(std::size_t now) {
        constexpr double brightness = 0.6;
        dulled += brightness * (travelling[now % travelling.size()] - dulled);
        return gain * dulled;
    }
    void depart(std::size_t now, double value) { travelling[now % travelling.size()] = value; }

private:
    std::vector<double> travelling;
    double gain;
    double dulled = 0;
};

}  // namespace

Stereo Stereo::placed(const Signal& signal, double pan) {
    // The squares of the two gains always add up to 2, so a sound keeps its power wherever it is
    // placed.
    return {signal.shaped(std::sqrt(1 - pan)), signal.shaped(std::sqrt(1 + pan))};
}

void Stereo::add(const Stereo& other, double gain) {
    left.add(other.left, gain);
    right.add(other.right, gain);
}

Stereo echoesOf(const Signal& signal, double seconds) {
    constexpr double muddyBelow = 180;
    constexpr double pathsPerSide = echoPaths.size() / 2.0;
    // The added silence gives the echoes time to ring out.
    Signal input(signal.seconds() + seconds);
    input.add(signal);
    input = smeared(input.highPassed(muddyBelow));

    std::vector<EchoPath> paths;
    paths.reserve(echoPaths.size());
    for (const std::size_t length : echoPaths) paths.emplace_back(length, seconds);

    Stereo echoes = Stereo::placed(Signal(input.seconds()));
    std::array<double, echoPaths.size()> arrivals{};
    for (std::size_t now = 0; now < input.size(); ++now) {
        for (std::size_t i = 0; i < paths.size(); ++i) arrivals[i] = paths[i].arrive(now);
        // Taking a quarter of the sum of eight from each arrival mixes the paths without changing
        // their total energy, so only the paths' own losses make the echoes fade.
        const double shared = std::accumulate(arrivals.begin(), arrivals.end(), 0.0) / pathsPerSide;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            // Two of the four paths on each side take the input upside down, so the input cancels
            // out of the shared sum when the paths are equal.
            paths[i].depart(now, (i % 4 < 2 ? input[now] : -input[now]) + arrivals[i] - shared);
            (i % 2 == 0 ? echoes.left : echoes.right)[now] += arrivals[i] / pathsPerSide;
        }
    }
    return echoes;
}

}  // namespace sound
