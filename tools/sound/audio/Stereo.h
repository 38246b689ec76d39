#pragma once

#include "audio/Signal.h"

namespace sound {

// Two channels of equal length.
struct Stereo {
    Signal left;
    Signal right;

    // Pan runs from -1 at the far left to 1 at the far right.
    static Stereo placed(const Signal& signal, double pan = 0);

    std::size_t size() const { return left.size(); }
    void add(const Stereo& other, double gain = 1);
};

// The echoes alone of a signal in a rocky valley; they fall by 60 dB in the given time.
Stereo echoesOf(const Signal& signal, double seconds);

}  // namespace sound
