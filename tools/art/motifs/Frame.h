#pragma once

#include "atlas/Catalogue.h"
#include "paint/Canvas.h"

namespace art {

inline constexpr double fullTurn = 6.283185307179586;

// One picture of an animation.
struct Frame {
    int index = 0, count = 1;

    // From 0 up to 1 once in the loop.
    double phase(double lead = 0) const {
        const double turns = static_cast<double>(index) / count + lead;
        return turns - std::floor(turns);
    }
    // Swings from -1 to 1 and back once in the loop.
    double wave(double lead = 0) const { return std::sin(fullTurn * phase(lead)); }
    // This frame's own among values given for every frame.
    double key(std::initializer_list<double> values) const { return std::data(values)[index]; }
};

// Adds a picture for each number, named by the prefix and that number; with no numbers, one named by the prefix alone.
void addFrames(Catalogue& catalogue, const std::string& prefix, const std::vector<int>& numbers,
               const std::function<Picture(Frame)>& draw);

// An animation that is painted round the point that it happens to: a dinosaur's feet, a building's position.
struct Effect {
    std::string prefix;
    std::vector<int> numbers;
    // Where the game puts the pictures, from that point.
    Vec2 offset;
    Box area;
    void (*paint)(Canvas&, Frame);
};

void addEffects(Catalogue& catalogue, const std::vector<Effect>& effects);

}  // namespace art
