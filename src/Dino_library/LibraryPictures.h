#pragma once

#include <algorithm>
#include <array>

#include "core/Keys.h"

// How the library's pictures are numbered. Each entry has two, and the selected one has the next number after the
// other. The picture tool draws each picture under its number, so it reads these too, and they are plain data.

// The species in the grid of the dinosaurs' tab, row by row. Their pictures are numbered from 1 in this order.
inline constexpr auto dinoLibraryOrder = [] {
    using enum SpeciesKey;
    return std::to_array({
        babyiguanadon, iguanadon,         babytriceratops, prenocephale,      babystegosaurus,
        babyraptor,    babyplesiosaur,    hypsilophodon,   babydilophosaurus, raptor,
        triceratops,   stegosaurus,       plesiosaur,      dilophosaurus,     babyrex,
        brachiosaurus, monoclonius,       brontosaurus,    gianttriceratops,  raptorking,
        motherrex,     littlepterodactyl, archaeopteryx,   giantpterodactyl,
    });
}();

struct TowerLibraryPicture {
    TowerKey tower;
    int number;
};

// The number of each building's picture on the towers' tab.
inline constexpr auto towerLibraryPictures = [] {
    using enum TowerKey;
    return std::to_array<TowerLibraryPicture>({
        {arrow_hut, 4},      {dual_arrow_hut, 6},     {poison_spear, 8},    {arrow_blaster, 10}, {power_arrow, 12},
        {acid_spray, 14},    {toxic_spurt, 16},       {fire_hut, 18},       {torch_tosser, 20},  {fire_burner, 22},
        {fire_burst, 28},    {fireball_launcher, 30}, {tnt_tower, 24},      {sun_tower, 26},     {stone_hut, 32},
        {stone_javelin, 34}, {stone_ball, 36},        {stone_sniper, 38},   {multitarget, 40},   {earthshaker, 42},
        {smasher, 44},       {support_speed, 52},     {support_damage, 48}, {support_range, 50}, {corrupt_ice, 56},
        {corrupt_root, 58},  {corrupt_armor, 60},
    });
}();
static_assert(towerLibraryPictures.size() == static_cast<std::size_t>(TowerKey::count));

constexpr int towerLibraryPicture(TowerKey tower) {
    return std::ranges::find(towerLibraryPictures, tower, &TowerLibraryPicture::tower)->number;
}

// The pictures that head the pages of the support stones and of the corrupt piles, which have no tree.
inline constexpr int supportPagePicture = 46, corruptPagePicture = 54;
