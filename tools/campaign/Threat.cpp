/*
 * Sums up a wave by sorting its dinosaurs into herds by path, flight and boss, with totals for the
 * whole wave beside them.
 */
#include "campaign/Threat.h"

#include <algorithm>

#include "dino/Species.h"

namespace {

// The reference holds only until a later call adds a herd, which may move the vector's contents.
Herd& herdFor(const Species& species, int path, std::vector<Herd>& herds) {
    const Herd wanted{.path = path, .flying = species.is(Species::flyer), .boss = species.is(Species::boss)};
    const auto found = std::ranges::find_if(herds, [&](const Herd& herd) {
        return herd.path == wanted.path && herd.flying == wanted.flying && herd.boss == wanted.boss;
    });
    return found != herds.end() ? *found : herds.emplace_back(wanted);
}

}  // namespace

Threat::Threat(const Wave& wave) {
    for (const WaveEntry& entry : wave) {
        const Species* species = Species::withId(entry.species);
        if (!species) continue;
        Herd& herd = herdFor(*species, entry.path, herds);
        ++herd.count;
        herd.hitPoints += species->hitPoints;
        // A running mean, which needs `count` raised first: 2 and then 4 frames give 2 + (4 - 2) /
        // 2 = 3.
        herd.framesPerPixel += (1 / species->speed - herd.framesPerPixel) / herd.count;

        ++count;
        hitPoints += species->hitPoints;
        frames = std::max(frames, entry.frame);
    }
}
