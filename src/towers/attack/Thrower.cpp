/*
 * Holds the pictures of two kinds of figures and picks a throwing pose by angle. `takePost()` has
 * to come before `face()`, which reads the poses that it sets.
 */
#include "towers/attack/Thrower.h"

#include <algorithm>

#include "core/Pictures.h"

namespace {

constexpr int picturesPerSecond = 3;
// The greatest angle of each throwing pose but the last.
constexpr std::array sectorEnds{75.0, 105.0, 180.0, 255.0, 285.0};
constexpr bool mirrored = true;

FrameList stoneman(const std::string& direction) { return FrameList::numbered("stoneman_" + direction + "_", 0, 3); }

FrameList sniper(const std::vector<int>& numbers) { return FrameList::picked("stoneman_stonesniper_", numbers); }

const FrameList sniperLeftUp = sniper({23, 28, 31, 33}), sniperLeftBottom = sniper({12, 16, 19, 22});

}  // namespace

const ThrowerPoses stonemanPoses{
    .idle = FrameList::picked("stoneman_forward_", {0, 2}),
    .throwing = {{
        {stoneman("left_up"), mirrored},
        {stoneman("backward")},
        {stoneman("left_up")},
        {stoneman("left_bottom")},
        {stoneman("forward")},
        {stoneman("left_bottom"), mirrored},
    }},
};

const ThrowerPoses sniperPoses{
    .idle = sniper({0, 5}),
    .throwing = {{
        {sniperLeftUp, mirrored},
        {sniper({35, 38, 41, 44})},
        {sniperLeftBottom},
        {sniperLeftBottom},
        {sniper({0, 5, 8, 11})},
        {sniperLeftUp, mirrored},
    }},
    .turnsDueRight = true,
};

Thrower::Thrower(NodeComponent& parent)
    : img(addPicture(parent, Assets.textures_dino, {}, {.rate = picturesPerSecond})) {}

void Thrower::takePost(const ThrowerPoses& newPoses, Point at, bool repeat) {
    poses = &newPoses;
    // A whole new transform also undoes an earlier `hide()` and the mirroring of the last throw.
    img.transform = {.x = at.x, .y = at.y};
    img.repeat = repeat;
    img.setFrames(poses->idle);
}

void Thrower::face(double angle) {
    // An angle of 0 also comes from a tower without a target; most figures then keep the picture
    // they have.
    if (angle == 0 && !poses->turnsDueRight) return;
    // Finds the first end that is not below the angle: 75 gives pose 0, 90 gives pose 1 and 200
    // gives pose 3. Above 285 there is no such end, which gives 5, the last pose.
    const ThrowerPoses::Pose& pose = poses->throwing[std::ranges::lower_bound(sectorEnds, angle) - sectorEnds.begin()];
    img.setFrames(pose.frames);
    img.transform.scaleX = pose.mirrored ? -1 : 1;
}
