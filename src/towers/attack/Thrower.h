#pragma once

#include <array>

#include "platform/AnimatedSprite.h"

// The pictures of a kind of figure.
struct ThrowerPoses {
    struct Pose {
        FrameList frames;
        bool mirrored = false;
    };

    FrameList idle;
    // Throwing up and to the right, up, up left, down left, down, and down right.
    std::array<Pose, 6> throwing;
    // Most figures do not turn to a target that is exactly to their right.
    bool turnsDueRight = false;
};

extern const ThrowerPoses stonemanPoses, sniperPoses;

// The figure on top of a tower, which turns to where it throws.
class Thrower {
public:
    explicit Thrower(NodeComponent& parent);

    void takePost(const ThrowerPoses& newPoses, Point at, bool repeat);
    void hide() { img.transform.visible = false; }
    // Starts a throw. The angle is in degrees, anticlockwise from the right.
    void face(double angle);

private:
    AnimatedSprite& img;
    const ThrowerPoses* poses = nullptr;
};
