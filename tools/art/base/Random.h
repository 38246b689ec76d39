#pragma once

#include <cstdint>
#include <iterator>

namespace art {

// Seeded chance that comes out the same with every compiler, so that the pictures do too.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    double unit() {
        std::uint64_t bits = state += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
    }
    double between(double low, double high) { return low + (high - low) * unit(); }
    int below(int count) { return static_cast<int>(unit() * count); }
    bool chance(double probability) { return unit() < probability; }
    const auto& pick(const auto& choices) { return choices[below(static_cast<int>(std::size(choices)))]; }

private:
    std::uint64_t state;
};

}  // namespace art
