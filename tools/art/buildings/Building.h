#pragma once

#include "base/Picture.h"
#include "model/Model.h"

namespace art {

// The three attack lines in the order of their upgrade trees, then the support stones and the corrupt piles.
enum class Building : std::uint8_t {
    arrowHut,
    dualArrowHut,
    poisonSpear,
    arrowBlaster,
    powerArrow,
    acidSpray,
    toxicSpurt,
    fireHut,
    torchTosser,
    fireBurner,
    fireBurst,
    fireballLauncher,
    tntTower,
    sunTower,
    stoneHut,
    stoneJavelin,
    stoneBall,
    stoneSniper,
    multitarget,
    earthShaker,
    smasher,
    swiftStone,
    powerStone,
    sharpeyeStone,
    freezingPile,
    wildRoot,
    rottenMeat,
};
inline constexpr int buildingCount = 27;

// At rest, with its crew armed, standing on the origin with its front towards +z: about 56 wide and 55 to 90 high.
// Parts of it lie below y = 0, so render it grounded.
Model buildingModel(Building building);
// That model as it is seen on a map. The origin is the middle of its foot.
Picture buildingPicture(Building building, double scale = 1, double density = standardDensity);

}  // namespace art
