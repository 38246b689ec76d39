/*
 * Makes repeatable noise: each grid corner gets a value drawn from its coordinates and the seed,
 * corners blend smoothly, and finer layers are summed on top.
 */
#include "paint/Noise.h"

#include <cmath>
#include <cstdint>

#include "base/Random.h"

namespace art {
namespace {

double latticeValue(double x, double y, int seed) {
    // Through a signed integer first, as converting a negative double straight to unsigned is
    // undefined.
    const auto bits = [](double whole) { return static_cast<std::uint64_t>(static_cast<std::int64_t>(whole)); };
    return Random(bits(x) * 0x1F123BB5 + bits(y) * 0x5F356495A3 + bits(seed) * 0x2545F4914F6CDD1D).unit();
}

double eased(double t) { return t * t * (3 - 2 * t); }

}  // namespace

double valueNoise(Vec2 point, int seed) {
    const double x = std::floor(point.x), y = std::floor(point.y);
    const auto alongRow = [&](double row) {
        return std::lerp(latticeValue(x, row, seed), latticeValue(x + 1, row, seed), eased(point.x - x));
    };
    return std::lerp(alongRow(y), alongRow(y + 1), eased(point.y - y));
}

double fractalNoise(Vec2 point, int seed, int layers) {
    double sum = 0, total = 0, weight = 1;
    for (int layer = 0; layer < layers; ++layer) {
        sum += weight * valueNoise(point / weight, seed + layer * 101);
        total += weight;
        weight /= 2;
    }
    // Dividing by the summed weights keeps the range; `layers` must be at least 1.
    return sum / total;
}

}  // namespace art
