#pragma once

#include <vector>

#include "maps/Prop.h"
#include "scenery/Rocks.h"

namespace art::maps {

struct Tones {
    Colour dark, middle, light;
};

enum class Surface : std::uint8_t { turf, sand, ash, snow };

// What fills a pool or a river.
struct Liquid {
    enum class Kind : std::uint8_t { water, lava, ice, tar };

    Kind kind;
    Colour shallow, deep, foam;
};

inline constexpr Liquid clearWater{Liquid::Kind::water, 0x62D4DA, 0x2A8FC8, 0xEFFFFA};
inline constexpr Liquid swampWater{Liquid::Kind::water, 0x3FB5A2, 0x1D5878, 0xA8F5D8};
inline constexpr Liquid coldWater{Liquid::Kind::ice, 0xB4E8F6, 0x5FAEE0, 0xFFFFFF};
inline constexpr Liquid lava{Liquid::Kind::lava, 0xDC3818, 0xFF9020, 0xFFD448};
inline constexpr Liquid tar{Liquid::Kind::tar, 0x6A4C50, 0x382838, 0xB89CA0};

struct Air {
    // Slanting light from the upper left; its opacity is its strength.
    Colour beams;
    Colour motes;
    int moteCount = 0;
};

// What the five maps of a world have in common.
struct Climate {
    Surface surface;
    Tones ground, road;
    // The bare earth of a road's cutting and of a river's bank.
    Colour bank;
    // How much of the road is paved, from 0 to 1.
    double paving;
    scenery::Stone stone;
    Liquid liquid;
    Colour bridge;
    // Multiplies whatever the sun does not reach.
    Colour shade;
    Air air;
    // Flowers, embers or glints, strewn in drifts.
    std::vector<Colour> specks;
    // How much of the open ground is wooded, from 0 to 1.
    double wooded;
    // A kind that is listed twice comes twice as often, and in two shapes.
    std::vector<Prop> trees, undergrowth, litter, waterside;
    Prop dwelling;
};

// Worlds are numbered from 1.
Climate climateOf(int world);

}  // namespace art::maps
