#pragma once

#include <span>
#include <vector>

#include "data/LevelFile.h"
#include "towers/Tower_slot.h"

// The lie of the land: the level's paths cut into short stretches, and how far each is from each slot.
class Survey {
public:
    static constexpr double stretchLength = 32;
    static constexpr int mostPaths = 3;

    struct Sighting {
        double distance;
        int stretch;
        // Counted from 0.
        int path;
    };

    Survey(const LevelFile& file, std::span<Tower_slot* const> slots);

    int stretchCount() const { return stretches; }
    // The stretches within a distance of a slot.
    std::span<const Sighting> seenFrom(std::size_t slot, double reach) const;
    // The slots that a support stone on this one would reach.
    std::span<const std::size_t> neighboursOf(std::size_t slot) const { return views[slot].neighbours; }

private:
    struct View {
        Point place;
        // The nearest first.
        std::vector<Sighting> sightings;
        std::vector<std::size_t> neighbours;
    };

    void addStretches(Point from, Point to, int path);

    std::vector<View> views;
    int stretches = 0;
};
