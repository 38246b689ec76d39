#pragma once

#include <array>
#include <vector>

#include "campaign/Survey.h"
#include "campaign/Threat.h"
#include "campaign/Weapon.h"

// What stands on each slot; null where nothing does.
using Layout = std::vector<const BuildingStats*>;

// An estimate of what a layout of buildings can do to a wave.
class Defence {
public:
    Defence(const Survey& survey, const Layout& layout);

    // About the damage that it can deal over the hit points that come, with the worst covered herd counting most.
    double strengthAgainst(const Threat& threat) const;

private:
    struct Tower {
        Weapon weapon;
        std::span<const Survey::Sighting> road;
        // The pixels of each path in its reach, counted longer where the dinosaurs are held up.
        std::array<double, Survey::mostPaths> cover{};
        // The average factor that rotten meat puts on its damage.
        double weakening = 1;

        // How long one of a herd is in its reach.
        double framesOn(const Herd& herd) const;
        void addDamage(const Threat& threat, std::span<double> damageByHerd) const;
    };

    void measureCover(int stretchCount);

    std::vector<Tower> towers;
};
