#pragma once

#include "audio/Signal.h"

namespace sound {

// What a creature does with its voice.
struct Call {
    double seconds;
    // Multiples of the voice's own pitch.
    Curve melody;
    // From 0, an "oo" through closed lips, to 1, a gaping "aa".
    Curve mouth;
    Curve effort;
};

// The throat of every dinosaur: buzzing cords and breath, coloured by the resonances of the mouth.
struct Voice {
    double hertz;
    // The length of the throat, a man's being 1. A longer one resonates lower.
    double throat;
    // From 0 to 1: how far the cords rattle and drop to the octave below, which turns a note into a growl.
    double rasp = 0;
    double breath = 0.1;
    // A regular shake of pitch and strength, as in a bleat or a bird's trill.
    double trillHertz = 0;
    double trillDepth = 0;

    Signal utter(const Call& call) const;
};

}  // namespace sound
