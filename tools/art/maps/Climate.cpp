#include "maps/Climate.h"

#include <array>

#include "scenery/Plants.h"
#include "scenery/Relics.h"
#include "scenery/Trees.h"
#include "scenery/Village.h"

namespace art::maps {
namespace {

using namespace scenery;

Climate greenMeadow() {
    return {.surface = Surface::turf,
            .ground = {0x62AA3E, 0x7FC046, 0x9FD254},
            .road = {0xD5AA6A, 0xE6C384, 0xF2D89E},
            .bank = 0xA06C3E,
            .paving = 0.2,
            .stone = mossyStone,
            .liquid = clearWater,
            .bridge = 0xC08A50,
            .shade = 0x7FA6B4,
            .air = {Colour(0xFFF0A0).alpha(0.2)},
            .specks = {0xFFFFFF, 0xFFE04A, 0xFFB0CC},
            .wooded = 0.7,
            .trees = {prop(leafyTree, 0x4FA83A), prop(leafyTree, 0x3C9646), prop(leafyTree, 0x74B838).sized(0.85)},
            .undergrowth = {prop(bush, 0x58B040), prop(bush, 0x3F9C48), prop(fern, 0x4DAE4A), prop(fern, 0x3C9E58),
                            prop(cycad, 0x3FA558).sized(0.85), prop(boulder, mossyStone), prop(berryBush, 0x3F9A3E)},
            .litter = {prop(flowers, 0xFFF6E8), prop(flowers, 0xFF9CBC), prop(pebbles, mossyStone),
                       prop(mushrooms, 0xE0603C).sized(0.7), prop(fern, 0x5CB648).sized(0.65)},
            .waterside = {prop(reeds, 0x6DB548), prop(reeds, 0x58A848), prop(pebbles, mossyStone)},
            .dwelling = prop(hut())};
}

Climate ancientDesert() {
    return {.surface = Surface::sand,
            .ground = {0xDFAA5E, 0xEEC674, 0xF9DE96},
            .road = {0xA46E4C, 0xB6825A, 0xC6966C},
            .bank = 0x844A2E,
            .paving = 0.4,
            .stone = sandstone,
            .liquid = clearWater,
            .bridge = 0xE0C090,
            .shade = 0xD0AAA4,
            .air = {Colour(0xFFF0C0).alpha(0.2)},
            .specks = {0xC8904E, 0xFFF0C0},
            .wooded = 0.3,
            .trees = {prop(cactus, 0x5FA552), prop(cactus, 0x74AC54), prop(hoodoo, sandstone), prop(crag, sandstone),
                      prop(cactus, 0x569C62).sized(0.85)},
            .undergrowth = {prop(boulder, sandstone), prop(boulder, sandstone).sized(0.75), prop(agave, 0x6FAE8A),
                            prop(barrelCactus, 0x6DAE58), prop(bush, 0xA8A848).sized(0.75),
                            prop(bush, 0x8CA850).sized(0.85)},
            .litter = {prop(pebbles, sandstone), prop(bones).sized(0.8), prop(agave, 0xB4AC58).sized(0.65),
                       prop(barrelCactus, 0x7CB05C).sized(0.7), prop(pebbles, sandstone).sized(0.7)},
            .waterside = {prop(palm, 0x56B043), prop(palm, 0x6CB840).sized(0.8), prop(reeds, 0x7CB548),
                          prop(fern, 0x5CB04A)},
            .dwelling = prop(tent(0xF0DCB4))};
}

Climate magmaValley() {
    constexpr Colour ember = 0xFF7030;
    return {.surface = Surface::ash,
            .ground = {0x58343A, 0x70423E, 0x8C5442},
            .road = {0xAC8870, 0xC09E80, 0xD2B494},
            .bank = 0x5A3634,
            .paving = 0.5,
            .stone = basalt,
            .liquid = lava,
            .bridge = 0x8C6850,
            .shade = 0xA888A0,
            .air = {Colour(0xFF8040).alpha(0.1), 0xFF8A30, 130},
            .specks = {0xFF8A30, 0xFFC84A, 0x8E7678},
            .wooded = 0.42,
            .trees = {prop(crag, basalt), prop(crag, basalt).sized(0.8), prop(rockColumns, basalt),
                      prop(deadTree, 0x483840), prop(deadTree, 0x54444C).sized(0.85)},
            .undergrowth = {prop(boulder, basalt), prop(boulder, basalt).sized(0.75), prop(fern, 0xE07838),
                            prop(rockColumns, basalt).sized(0.55), prop(crystals, ember).sized(0.8).shining(ember),
                            prop(agave, 0xB05A40)},
            .litter = {prop(pebbles, basalt), prop(pebbles, basalt).sized(0.7), prop(bones).sized(0.7),
                       prop(agave, 0xC0683C).sized(0.6)},
            .waterside = {prop(pebbles, basalt), prop(boulder, basalt).sized(0.6)},
            .dwelling = prop(tent())};
}

Climate snowValley() {
    constexpr Colour ice = 0x7FD4F5;
    return {
        .surface = Surface::snow,
        .ground = {0xC2D8F0, 0xE0EDFA, 0xF8FCFF},
        .road = {0x9C8C90, 0xB0A09C, 0xC4B6B0},
        .bank = 0x7C84B0,
        .paving = 0,
        .stone = frostedStone,
        .liquid = coldWater,
        .bridge = 0xB08A66,
        .shade = 0xA0B4E0,
        .air = {Colour(0xFFF4E0).alpha(0.2), 0xFFFFFF, 150},
        .specks = {0xFFFFFF, 0xA8C8EC},
        .wooded = 0.55,
        .trees = {prop(snowyPine, 0x2F7F72), prop(snowyPine, 0x4480A0).sized(0.8), prop(crag, frostedStone).sized(0.8)},
        .undergrowth = {prop(snowyBush, 0x3E8676), prop(boulder, frostedStone), prop(crystals, ice).sized(0.8),
                        prop(boulder, frostedStone).sized(0.75), prop(snowyPine, 0x3C8C6C).sized(0.42),
                        prop(deadTree, 0x84706C).sized(0.6)},
        .litter = {prop(pebbles, frostedStone), prop(agave, 0xC0AC84).sized(0.6), prop(crystals, ice).sized(0.45),
                   prop(snowyBush, 0x4C8C84).sized(0.55)},
        .waterside = {prop(crystals, ice).sized(0.6), prop(snowyBush, 0x4C8C84).sized(0.7),
                      prop(pebbles, frostedStone)},
        .dwelling = prop(igloo())};
}

Climate darkForest() {
    constexpr Colour violet = 0xA060E0, foxfire = 0x3CC8DC;
    return {.surface = Surface::turf,
            .ground = {0x2A5A56, 0x387062, 0x4E8C68},
            .road = {0x8C7468, 0xA48A74, 0xB8A084},
            .bank = 0x544044,
            .paving = 0.3,
            .stone = swampStone,
            .liquid = swampWater,
            .bridge = 0x9A7458,
            .shade = 0x8888C0,
            .air = {Colour(0x90D8FF).alpha(0.22), 0xC8FF70, 130},
            .specks = {0x7CF0DC, 0xC89CFF, 0x8CB864},
            .wooded = 0.9,
            .trees = {prop(gnarledTree, 0x3C8C78), prop(gnarledTree, 0x4C6CA4).sized(0.9), prop(pine, 0x2C7070),
                      prop(gnarledTree, 0x387C88).sized(0.8), prop(giantMushroom, 0x6450A4).sized(0.9).shining(violet)},
            .undergrowth = {prop(bush, 0x2F7468), prop(fern, 0x3C9474), prop(fern, 0x5A68B0), prop(boulder, swampStone),
                            prop(mushrooms, foxfire).shining(foxfire), prop(stump, 0x4C9474), prop(bush, 0x44588C)},
            .litter = {prop(mushrooms, violet).sized(0.7).shining(violet), prop(pebbles, swampStone),
                       prop(mushrooms, foxfire).sized(0.6).shining(foxfire), prop(fern, 0x3C8C6C).sized(0.65)},
            .waterside = {prop(reeds, 0x4C9474), prop(reeds, 0x3C8078), prop(pebbles, swampStone)},
            .dwelling = prop(hut(0x9CA458))};
}

}  // namespace

Climate climateOf(int world) {
    constexpr std::array climates = {greenMeadow, ancientDesert, magmaValley, snowValley, darkForest};
    return climates.at(world - 1)();
}

}  // namespace art::maps
