#pragma once

#include "buildings/Building.h"
#include "dinos/Dinosaur.h"
#include "people/Stances.h"
#include "scenery/Plants.h"
#include "scenery/Relics.h"
#include "scenery/Rocks.h"
#include "scenery/Trees.h"
#include "scenery/Village.h"
#include "screens/scenes/Figures.h"

// Everything that can stand in an illustration, and the ways in which it is most often turned and lit.
namespace art {

// Yaws that show a figure's face as it looks to one side.
inline constexpr double beastLeft = 212, beastRight = -32, personRight = -52;

inline constexpr Ambience dawnAmbience{0xFFF6E0, 0xF8E4A0};
inline constexpr Ambience dayAmbience{};
inline constexpr Ambience nightAmbience{0xC4C4F4, 0x4C64A4};
inline constexpr Ambience duskAmbience{0xFFDCC8, 0xD8907C};

inline Model striding(SpeciesKey species, double phase = 0.15) {
    return dinosaur(species, {.phase = phase, .pace = 1});
}

inline Model roaring(SpeciesKey species) {
    return dinosaur(species, {.phase = 0.2, .pace = 1, .jaw = 1, .headLift = 14, .rear = 6});
}

inline Figure flying(SpeciesKey species, Vec2 place, double scale, double yaw = beastLeft) {
    return {striding(species, 0.1), place, scale, yaw, true};
}

}  // namespace art
