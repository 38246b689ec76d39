#pragma once

#include <cstdint>

// The same seed gives the same numbers on every machine.
void seedRandom(std::uint64_t seed);

// Uniform in [0, 1).
double randomUnit();

// A whole number from 0 to `count` - 1.
inline int randomBelow(int count) { return static_cast<int>(randomUnit() * count); }
