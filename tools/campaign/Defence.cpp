#include "campaign/Defence.h"

#include <cmath>

namespace {

// Walkers, flyers and a boss on each path.
constexpr int mostHerds = 3 * Survey::mostPaths;
// The share of a herd that is taken as dealt with anyway, so that an empty field can be compared with.
constexpr double headStart = 0.1;
// However many piles reach a stretch, the dinosaurs get on a little.
constexpr double slowestRootedPace = 0.15;

std::vector<Stones> stonesBySlot(const Survey& survey, const Layout& layout) {
    std::vector<Stones> stones(layout.size());
    for (std::size_t slot = 0; slot < layout.size(); ++slot) {
        if (!layout[slot]) continue;
        for (const std::size_t neighbour : survey.neighboursOf(slot)) {
            stones[neighbour].swift |= layout[slot]->key == TowerKey::support_speed;
            stones[neighbour].power |= layout[slot]->key == TowerKey::support_damage;
            stones[neighbour].sharpeye |= layout[slot]->key == TowerKey::support_range;
        }
    }
    return stones;
}

// The smaller of the two, rounded off where they are close.
double softMinimum(double first, double second) { return first * second / std::sqrt(first * first + second * second); }

}  // namespace

Defence::Defence(const Survey& survey, const Layout& layout) {
    const std::vector<Stones> stones = stonesBySlot(survey, layout);
    towers.reserve(layout.size());
    for (std::size_t slot = 0; slot < layout.size(); ++slot) {
        if (!layout[slot]) continue;
        const Weapon weapon = Weapon::of(*layout[slot], stones[slot]);
        towers.push_back({weapon, survey.seenFrom(slot, weapon.reach)});
    }
    measureCover(survey.stretchCount());
}

void Defence::measureCover(int stretchCount) {
    struct Stretch {
        double slowedPace = 1, rootedPace = 1, weakening = 1;
    };
    std::vector<Stretch> stretches(stretchCount);
    for (const Tower& tower : towers) {
        for (const Survey::Sighting& seen : tower.road) {
            Stretch& stretch = stretches[seen.stretch];
            stretch.slowedPace = std::min(stretch.slowedPace, tower.weapon.slowedPace);
            stretch.rootedPace = std::max(stretch.rootedPace * tower.weapon.rootedPace, slowestRootedPace);
            stretch.weakening = std::max(stretch.weakening, tower.weapon.weakening);
        }
    }
    for (Tower& tower : towers) {
        double whole = 0, weakened = 0;
        for (const Survey::Sighting& seen : tower.road) {
            const Stretch& stretch = stretches[seen.stretch];
            const double length = Survey::stretchLength / (stretch.slowedPace * stretch.rootedPace);
            tower.cover[seen.path] += length;
            whole += length;
            weakened += length * stretch.weakening;
        }
        if (whole > 0) tower.weakening = weakened / whole;
    }
}

double Defence::strengthAgainst(const Threat& threat) const {
    std::array<double, mostHerds> damageByHerd{};
    for (const Tower& tower : towers) tower.addDamage(threat, damageByHerd);

    double strain = 0;
    for (std::size_t index = 0; index < threat.herds.size(); ++index) {
        const Herd& herd = threat.herds[index];
        const double strength = headStart + damageByHerd[index] / herd.hitPoints;
        strain += herd.hitPoints / threat.hitPoints / (strength * strength);
    }
    return 1 / std::sqrt(strain);
}

double Defence::Tower::framesOn(const Herd& herd) const {
    return herd.flying && !weapon.hitsFlyers ? 0 : cover[herd.path - 1] * herd.framesPerPixel;
}

// A tower can do no more than fire all the time that the wave takes to pass, nor fire at what is out of its reach.
void Defence::Tower::addDamage(const Threat& threat, std::span<double> damageByHerd) const {
    double framesOffered = 0, longestStay = 0;
    for (const Herd& herd : threat.herds) {
        framesOffered += herd.count * framesOn(herd);
        longestStay = std::max(longestStay, framesOn(herd));
    }
    if (framesOffered == 0) return;
    const double shareTaken =
        softMinimum(framesOffered, (threat.frames + longestStay) * weapon.targets) / framesOffered;

    for (std::size_t index = 0; index < threat.herds.size(); ++index) {
        const Herd& herd = threat.herds[index];
        // Half of the last hit on each dinosaur is wasted.
        const double useful = herd.hitPoints / (herd.hitPoints + herd.count * weapon.hit / 2);
        damageByHerd[index] += herd.count * framesOn(herd) * shareTaken * weapon.damagePerFrame * weakening * useful;
    }
}
