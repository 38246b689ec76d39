#pragma once

#include <algorithm>
#include <chrono>

#include "platform/Backend.h"

// Says when the next updates are due, so that there are sixty a second whatever the display does.
class FrameClock {
public:
    using Clock = std::chrono::steady_clock;

    // After a stall the game hurries through no more than this, and forgets the rest.
    static constexpr int mostAtOnce = 4;

    explicit FrameClock(Clock::time_point start) : next(start) {}

    Clock::time_point nextUpdate() const { return next; }

    // How many updates to run now, which are then counted as run.
    int takeDue(Clock::time_point now) {
        if (now < next) return 0;
        // Being one frame behind is left alone. Catching that up too would make the game stutter between none and two
        // updates whenever the display's own sixty a second fall close to ours.
        const auto behind = (now - next) / period;
        if (behind > mostAtOnce) {
            next = now + period;
            return mostAtOnce;
        }
        const int due = std::max(1, static_cast<int>(behind));
        next += due * period;
        return due;
    }

private:
    static constexpr Clock::duration period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;

    Clock::time_point next;
};
