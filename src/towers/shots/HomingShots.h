#pragma once

#include "towers/shots/Shot.h"

// A shot that turns after its target in every step, and hits nothing else.
class HomingShot : public Shot {
protected:
    using Shot::Shot;

    void takeOff(const Launch& launch) override;
    // One step towards a point. When that is less than a step away, the shot jumps to `arrival`.
    void flyTowards(Point aim, Point arrival);
    void hitIfOnTarget();

private:
    double speed = 0;
};

// The acid, which vanishes when its target starts to die.
class Peluru6 final : public HomingShot {
public:
    explicit Peluru6(SceneNode& node);

private:
    void step() override;
};

// The smasher's boulder. If its target starts to die, it flies on to where that last stood.
class Stone4 final : public HomingShot {
public:
    explicit Stone4(SceneNode& node);

private:
    void takeOff(const Launch& launch) override;
    void step() override;

    Point lastAim;
    bool targetDie = false;
};
