#pragma once

#include <vector>

#include "towers/shots/Shot.h"

// A shot that keeps its course for a fixed number of steps.
class StraightShot : public Shot {
protected:
    using Shot::Shot;

    void setCourse(Point perStep, int steps);
    // After every move, the last included.
    virtual void lookForHits() = 0;

private:
    void step() final;

    Point velocity;
    int life = 0;
};

// The power arrow, which passes through every dinosaur in its way.
class Peluru4 final : public StraightShot {
public:
    explicit Peluru4(SceneNode& node);

private:
    void takeOff(const Launch& launch) override;
    void lookForHits() override;
};

// The poison bubble, which drifts until it pops on a dinosaur.
class Peluru5 final : public StraightShot {
public:
    explicit Peluru5(SceneNode& node);

private:
    void takeOff(const Launch& launch) override;
    void lookForHits() override;

    // It can touch only the dinosaurs that were around at its launch.
    std::vector<LifeRef<Dino>> entities;
};

// The fireball, which stops at the first walker it meets.
class Fire3 final : public StraightShot {
public:
    explicit Fire3(SceneNode& node);

private:
    void takeOff(const Launch& launch) override;
    void lookForHits() override;
};
