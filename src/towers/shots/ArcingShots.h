#pragma once

#include "towers/shots/LobbedShot.h"

// A lobbed shot that points along its flight and hits only its target, on the way down or as it lies.
class ArcingShot : public LobbedShot {
protected:
    using LobbedShot::LobbedShot;

    virtual void onHit() {}

private:
    void takeOff(const Launch& /*launch*/) override { startArc(); }
    void step() override;
};

// The arrow.
class Peluru1 final : public ArcingShot {
public:
    explicit Peluru1(SceneNode& node);
};

// The poison spear.
class Peluru2 final : public ArcingShot {
public:
    explicit Peluru2(SceneNode& node);
};

// The rock.
class Stone1 final : public ArcingShot {
public:
    explicit Stone1(SceneNode& node);
};

// The javelin.
class Stone3 final : public ArcingShot {
public:
    explicit Stone3(SceneNode& node);
};

// The fire shot.
class Fire1 final : public ArcingShot {
public:
    explicit Fire1(SceneNode& node);
};

// The torch, which also splashes the walkers around its target.
class Fire2 final : public ArcingShot {
public:
    explicit Fire2(SceneNode& node);

private:
    void onHit() override;
};
