/*
 * Flies a shot along a parabola whose launch speed is solved anew in every step from the target's
 * last seen place. startArc fixes the start and resets the counters; followArc then computes the
 * position from the start and the step count rather than adding to the old one.
 */
#include "towers/shots/LobbedShot.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double gravity = 0.5;
constexpr double launchAngle = 70 * std::numbers::pi / 180;
constexpr double launchHeight = 2;
// A flyer is aimed at this much higher, and a shot at it may sink this much lower before it counts as down.
constexpr double flyerAllowance = 10;
constexpr int stepsOnGround = 60;

}  // namespace

void LobbedShot::startArc() {
    watchTarget();
    start_position = position();
    covered = {};
    height = 0;
    timer = 0;
    countground = stepsOnGround;
}

bool LobbedShot::followArc() {
    ++timer;
    watchTarget();
    const double allowance = sight.flying ? flyerAllowance : 0;
    const Point way = sight.point - start_position;
    const double reach = std::sqrt(way.x * way.x + way.y * way.y) - std::cos(launchAngle) * (launchHeight - allowance);
    // The range formula for a 70 degree throw: a reach of 200 gives about 12.5 per step, back at
    // launch height after some 47 steps. The absolute value keeps the root real when the target is
    // so near that the reach falls below zero.
    const double speed = std::sqrt(std::abs(reach * gravity / std::sin(2 * launchAngle)));

    const Point nowCovered = withLength(way, speed * std::cos(launchAngle)) * timer;
    const double nowHeight = speed * std::sin(launchAngle) * timer - gravity / 2 * timer * timer;
    heading = {nowCovered.x - covered.x, (nowCovered.y - covered.y) / 2 - (nowHeight - height)};
    covered = nowCovered;
    height = nowHeight;

    if (height < -allowance) {
        img.stopAtFrame(0);
        if (--countground == 0) leave();
        return false;
    }
    setPosition(start_position + covered - Point{0, launchHeight + height});
    return true;
}

void LobbedShot::watchTarget() {
    if (const Dino* dino = target.get()) sight = {dino->drawnPosition(), dino->type() == EntityType::flying};
}
