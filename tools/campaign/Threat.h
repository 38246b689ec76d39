#pragma once

#include <vector>

#include "data/WaveTable.h"

// The dinosaurs of a wave that the same towers can hit for about the same time. A boss is a herd by itself.
struct Herd {
    int path = 0;
    bool flying = false, boss = false;
    int count = 0;
    // Of them all together.
    double hitPoints = 0;
    // What the average one takes for a pixel.
    double framesPerPixel = 0;
};

// A wave as a player sizes it up.
struct Threat {
    explicit Threat(const Wave& wave);

    std::vector<Herd> herds;
    int count = 0;
    double hitPoints = 0;
    // From its call to its last dinosaur.
    int frames = 0;
};
