/*
 * Follows the jumps of reward and critical-hit numbers update by update and checks their height,
 * length and random spread. The helper fly starts 60 numbers of one kind at the same point and
 * records where each is until it leaves the world. The tests then read the random drift or start
 * speed back from the first position and work out the rest of the flight from it.
 */
#include <set>

#include "effect_dinoskill/FloatingNumber.h"
#include "net/Pool.h"
#include "support/TestGame.h"

namespace {

constexpr Point from{400, 300};
// Enough draws for each possible value to turn up: with six equally likely ones, the chance that
// one is missing is about 6 * (5/6)^60, or 1 in 9400.
constexpr int numbers = 60;

// Where a number is after each of its updates, until it leaves.
struct Flight {
    std::vector<Point> path;
    bool done = false;
};

template <class Kind>
std::vector<Flight> fly(TestGame& game, double amount) {
    std::vector<Kind*> made;
    for (int number = 0; number < numbers; ++number) {
        auto& text = Pool.create<Kind>();
        text.init(from, amount);
        Functions.world->add(text);
        made.push_back(&text);
    }
    std::vector<Flight> flights(numbers);
    for (int update = 0; update < 100; ++update) {
        game.frames();
        // A pause in the middle of the jump changes nothing of it.
        if (update == 5) {
            Gamevars.gamepause = true;
            game.frames(20);
            Gamevars.gamepause = false;
        }
        for (int number = 0; number < numbers; ++number) {
            Flight& flight = flights[number];
            if (flight.done) continue;
            flight.done = !made[number]->inWorld();
            if (!flight.done) flight.path.push_back(made[number]->position());
        }
    }
    return flights;
}

TEST(FloatingNumbers, ARewardJumpsLandsFivePixelsUpAndLiesThereUntilItsFiftiethUpdate) {
    TestGame game(1);
    std::set<double> drifts;
    for (const Flight& flight : fly<MoneyText>(game, 35)) {
        ASSERT_EQ(flight.path.size(), 49U) << "it leaves in its 50th update";
        // The first update moves it sideways by one drift, so a drift of -3 lands it at x 340
        // after 20 updates.
        const double drift = flight.path[0].x - from.x;
        drifts.insert(drift);
        // A start of 5 px that loses 0.5 per update gives 5 + 4.5 + ... + 0.5 = 27.5 in ten
        // updates; the next ten take back 22.5, which leaves the 5 px of the landing.
        EXPECT_DOUBLE_EQ(flight.path[9].y, from.y - 27.5) << "the top of the jump";
        EXPECT_EQ(flight.path[19], (from + Point{20 * drift, -5}));
        EXPECT_EQ(flight.path.back(), flight.path[19]);
    }
    EXPECT_EQ(drifts, (std::set<double>{-3, -2, -1, 0, 1, 2})) << "each number draws its own";
}

TEST(FloatingNumbers, ACriticalHitJumpsHigherTheFasterItStartsAndFallsAway) {
    TestGame game(1);
    std::set<double> starts;
    for (const Flight& flight : fly<CriticalText>(game, 332.5)) {
        const double speed = from.y - flight.path[0].y;
        starts.insert(speed);
        // Losing 0.5 per update, a start of 9 rises for 18 updates to 81 + 4.5 = 85.5 px, and its
        // path holds 18 + 29 = 47 positions.
        const int rising = static_cast<int>(2 * speed);
        ASSERT_EQ(flight.path.size(), rising + 30 - 1U) << "a start of " << speed;
        EXPECT_DOUBLE_EQ(from.y - flight.path[rising - 1].y, speed * speed + speed / 2);
        // It falls faster and faster: 217.5 px in the 30 updates after the top, the last of which it leaves in.
        EXPECT_DOUBLE_EQ(flight.path.back().y - flight.path[rising - 1].y, 203);
    }
    EXPECT_EQ(starts, (std::set<double>{5, 6, 7, 8, 9}));
}

TEST(FloatingNumbers, ShowTheWholeNumberRoundedDown) {
    TestGame game(1);
    auto& text = Pool.create<CriticalText>();
    text.init(from, 332.99);
    Functions.world->add(text);
    game.frames();
    EXPECT_TRUE(TestGame::showsText("332"));
    EXPECT_FALSE(TestGame::showsText("333"));
}

}  // namespace
