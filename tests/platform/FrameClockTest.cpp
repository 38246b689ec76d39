#include <gtest/gtest.h>

#include <numeric>

#include "platform/FrameClock.h"

using namespace std::chrono_literals;
using Time = FrameClock::Clock::time_point;

namespace {

// The updates run before each picture in a minute of the game's loop, on a display that makes it wait for the next
// refresh. Sleeping is a little inexact, as it is on a real machine.
std::vector<int> updatesPerPicture(double refreshRate) {
    const auto refresh = std::chrono::duration_cast<Time::duration>(1s / refreshRate);
    Time now;
    FrameClock clock(now);
    std::vector<int> updates;
    while (now < Time(60s)) {
        now = std::max(now, clock.nextUpdate()) + 300us * (updates.size() % 3);
        updates.push_back(clock.takeDue(now));
        now += refresh - now.time_since_epoch() % refresh;
    }
    return updates;
}

TEST(FrameClock, MakesSixtyUpdatesASecondOnAnyDisplayAndNeverSpins) {
    for (const double rate : {30.0, 50.0, 59.94, 60.0, 120.0, 144.0, 1e6}) {
        const std::vector<int> updates = updatesPerPicture(rate);
        EXPECT_NEAR(std::accumulate(updates.begin(), updates.end(), 0), 3600, 3) << rate;
        EXPECT_EQ(std::ranges::count(updates, 0), 0) << rate;
        if (rate > 59) {
            EXPECT_LE(std::ranges::count(updates, 2), 4) << rate;
        }
    }
}

TEST(FrameClock, CatchesUpOnlyAFewFramesAfterAStall) {
    FrameClock clock({});
    EXPECT_EQ(clock.takeDue(Time(5s)), FrameClock::mostAtOnce);
    EXPECT_EQ(clock.takeDue(Time(5s + 10ms)), 0);
    EXPECT_EQ(clock.takeDue(Time(5s + 17ms)), 1);
}

}  // namespace
