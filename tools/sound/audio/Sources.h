#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>

#include "audio/Signal.h"

// The raw stuff that recipes start from, and the ways of putting it together.
namespace sound {

// Chance is seeded from a sound's name, so each sound differs from the others yet is the same in every build.
void seedChance(std::string_view name);
double chanceBetween(double low, double high);

Signal noise(double seconds);
// A smooth random drift between -1 and 1.
Signal wander(double seconds, double hertz);
Signal tone(double seconds, const Curve& hertz);
// A tone with every overtone, as of lips or vocal cords, following a pitch in hertz given for each sample.
Signal buzz(const Signal& pitch);

// One way in which a struck body rings: its pitch, strength and life relative to the body's lowest.
struct Mode {
    double pitch;
    double strength;
    double life;
};
using Material = std::span<const Mode>;

inline constexpr Mode wood[] = {{1, 1, 1}, {2.57, 0.6, 0.6}, {4.2, 0.35, 0.4}, {6.9, 0.15, 0.25}};
inline constexpr Mode hollowLog[] = {{1, 1, 1}, {2, 0.25, 0.5}, {3.93, 0.35, 0.3}, {6.3, 0.12, 0.14}};
inline constexpr Mode tunedBar[] = {{1, 1, 1}, {4, 0.35, 0.35}, {9.9, 0.08, 0.12}};
inline constexpr Mode rock[] = {{1, 1, 1}, {1.47, 0.9, 0.8}, {2.09, 0.8, 0.7}, {2.93, 0.6, 0.5}, {4.4, 0.4, 0.4}};
inline constexpr Mode crystal[] = {{1, 1, 1}, {1.006, 0.4, 0.9}, {2.76, 0.4, 0.6}, {5.4, 0.15, 0.3}};
inline constexpr Mode hide[] = {{1, 1, 1}, {1.59, 0.6, 0.6}, {2.14, 0.45, 0.5}, {2.65, 0.3, 0.4}, {3.5, 0.2, 0.3}};
inline constexpr Mode sinew[] = {{1, 1, 1}, {2, 0.8, 0.8}, {3.01, 0.6, 0.6}, {4.03, 0.4, 0.5}, {5.06, 0.3, 0.4}};

Signal struck(Material material, const Curve& hertz, double seconds);

// A layer is brought to full scale before its gain applies, so the gains of a recipe can be compared.
struct Layer {
    Signal signal;
    double gain = 1;
    double start = 0;
};
Signal layered(std::initializer_list<Layer> layers);

// Many small events at random moments, thinning out and weakening over the given time.
Signal scattered(int count, double seconds, const std::function<Signal()>& grain);
// One note for each MIDI key, evenly spaced.
Signal run(Material material, std::initializer_list<int> keys, double gapSeconds, double ringSeconds);

}  // namespace sound
