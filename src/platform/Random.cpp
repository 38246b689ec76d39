#include "platform/Random.h"

#include <random>

namespace {
std::mt19937_64 generator;
}

void seedRandom(std::uint64_t seed) { generator.seed(seed); }

// The top 53 bits, scaled by hand because the standard distributions differ between libraries.
double randomUnit() { return static_cast<double>(generator() >> 11) * 0x1p-53; }
