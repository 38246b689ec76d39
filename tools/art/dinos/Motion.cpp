#include "dinos/Motion.h"

#include <initializer_list>

namespace art::dinos {
namespace {

// When a falling body first meets the ground, and when it is at the top of its bounce.
constexpr double landing = 0.72, rebound = 0.86;

struct Key {
    double t, value;
};

// Eases from each key to the next.
double keyed(double t, std::initializer_list<Key> keys) {
    Key from = *keys.begin();
    for (const Key to : keys) {
        if (t < to.t) return std::lerp(from.value, to.value, from.t < to.t ? smoothStep(from.t, to.t, t) : 0);
        from = to;
    }
    return from.value;
}

}  // namespace

DinoPose walking(double t) { return {.phase = t, .pace = 1}; }

DinoPose walkingHardened(double t) {
    return {.phase = t, .pace = 1, .expression = Expression::fierce, .hardened = true};
}

// It rears to draw breath and then lunges; the last pose is held for as long as the roar lasts.
DinoPose roaring(double t) {
    return {.jaw = keyed(t, {{0.12, 0}, {0.45, 1}}),
            .headLift = keyed(t, {{0, 0}, {0.2, 12}, {0.45, 15}}),
            .headTurn = 7 * std::sin(radians(900 * t)) * keyed(t, {{0.35, 0}, {0.55, 1}, {1, 0}}),
            .rear = keyed(t, {{0, 0}, {0.2, 11}, {0.45, -13}, {1, -9}}),
            .crouch = keyed(t, {{0.2, 0}, {0.45, 0.45}, {1, 0.3}}),
            .expression = t > 0.05 && t < 0.3 ? Expression::shut : Expression::fierce};
}

// The ring of the stomp spreads from the first picture on, so the feet come down early.
DinoPose stomping(double t) {
    return {.jaw = keyed(t, {{0, 0.2}, {0.2, 0.8}, {0.4, 0.1}, {0.75, 0.85}}),
            .headLift = keyed(t, {{0.2, 0}, {0.4, -12}, {0.75, 4}}),
            .rear = keyed(t, {{0, 12}, {0.18, 27}, {0.37, -4}, {0.6, 0}}),
            .crouch = keyed(t, {{0.25, 0}, {0.4, 0.8}, {0.7, 0.1}}),
            .expression = Expression::fierce};
}

// It starts up in surprise, flops on its belly, bounces once and lies still.
DinoPose falling(double t) {
    const Expression dazed = t < 0.65 ? Expression::shut : Expression::knockedOut;
    return {.jaw = keyed(t, {{0, 0.5}, {0.2, 0.8}, {0.65, 0.2}}),
            .headLift = keyed(t, {{0, 6}, {0.2, 14}, {0.65, 0}}),
            .rear = keyed(t, {{0, 6}, {0.2, 15}, {0.55, 0}}),
            .slump = keyed(t, {{0.1, 0}, {landing, 1}, {rebound, 0.88}, {1, 1}}),
            .expression = t < 0.3 ? Expression::startled : dazed};
}

double heightOfFall(double t) {
    return t < landing ? 1 - (t / landing) * (t / landing) : keyed(t, {{landing, 0}, {rebound, 0.06}, {1, 0}});
}

}  // namespace art::dinos
