#pragma once

#include <span>

#include "core/Keys.h"
#include "dino/BodyPictures.h"
#include "platform/Geometry.h"

class Sfx;
struct Sounds;

// The numbers and the look of one kind of dinosaur. The picture tool draws by the roster too, so this header includes
// nothing of the engine, and the roster is a library that links with nothing.
struct Species {
    // A flyer follows the road this far above it.
    static constexpr int flightHeight = 42;

    enum Trait : unsigned {
        ordinary = 0U,
        flyer = 1U,
        // Brings the boss music, and is never healed.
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
    unsigned traits;

    // The start of its pictures' names, and how many of them a second it walks at.
    const char* pictures;
    int walkRate;
    // The hitbox, which stands on the feet.
    int width, height;
    double shadowScale;
    // The y of the health bar and of the stars of a stun (`pusing` is dizzy), from the feet.
    double barHeight, pusing_height;
    // The body's offset when it faces left, which is mirrored for the right, and when it faces up and down.
    Point side, up, down;

    bool is(Trait trait) const { return (traits & trait) != 0; }
    // Where the walking body's picture stands.
    constexpr BodyOffsets walkOffsets() const { return {side, {-side.x, side.y}, up, down}; }

    static const Species& of(SpeciesKey key);
    static std::span<const Species> all();
    // Nothing for the end marker, or any other number that is no species.
    static const Species* withId(int waveId);
};
