#pragma once

#include "net/EntityComponent.h"
#include "platform/BitmapText.h"

// A number that jumps up from a dinosaur and falls back.
class FloatingNumber : public EntityComponent {
public:
    void update() final;

protected:
    // `border` is the picture behind the number, if it has one.
    FloatingNumber(SceneNode& node, std::uint32_t tint, const FrameList& border);

    // Shows the amount rounded down.
    void launch(Point from, double amount);
    // What follows the top of the jump, whose frames are counted from 1.
    virtual void fall(int frame) = 0;

    static constexpr double gravity = 0.5;
    // In pixels a frame.
    Point velocity;

private:
    BitmapText& txt;
    bool rising = true;
    int delay = 0;
};

// The reward of a kill, which is also shown at the coin counter.
class MoneyText final : public FloatingNumber {
public:
    explicit MoneyText(SceneNode& node);

    void init(Point from, int amount);

private:
    void fall(int frame) override;
};

// The damage of a critical hit.
class CriticalText final : public FloatingNumber {
public:
    explicit CriticalText(SceneNode& node);

    void init(Point from, double amount);

private:
    void fall(int frame) override;
};
