#pragma once

#include "core/Keys.h"
#include "core/Sounds.h"

// The numbers of one kind of dinosaur.
struct Species {
    // A flyer follows the road this far above it.
    static constexpr int flightHeight = 42;

    enum Trait : unsigned {
        flyer = 1U,
        // Brings the boss music.
        boss = 2U,
        // Its skill runs under every status, and it is never scared or healed.
        relentless = 4U,
    };

    SpeciesKey key;
    // Its number in the wave tables; 0 for the one that only hatches from eggs.
    int id;
    double hitPoints;
    // In pixels a frame.
    double speed;
    int reward;
    Sfx Sounds::*deathCry;
    unsigned traits = 0;

    bool is(Trait trait) const { return (traits & trait) != 0; }

    static const Species& of(SpeciesKey key);
    // Nothing for the end marker, or any other number that is no species.
    static const Species* withId(int waveId);
};
