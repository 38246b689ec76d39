/*
 * Gives each species and each building a number for indexing arrays and a text name. Each enum is
 * paired with a table of names that is matched to it by position alone, so the two must be changed
 * together. Each enum ends in `count`, which is the number of real keys and not a key itself.
 */
#pragma once

#include <string_view>

#include "net/EnumArray.h"

// The keys by which the saved progress and the library know the species and the buildings.

// clang-format off
enum class SpeciesKey {
    // New species go before `count`, which is 25 here because numbering starts at 0.
    archaeopteryx, babybrachiosaurus, babydilophosaurus, babyiguanadon, babyplesiosaur, babyraptor, babyrex,
    babystegosaurus, babytriceratops, brachiosaurus, brontosaurus, dilophosaurus, giantpterodactyl, gianttriceratops,
    hypsilophodon, iguanadon, littlepterodactyl, monoclonius, motherrex, plesiosaur, prenocephale, raptor, raptorking,
    stegosaurus, triceratops, count
};

// The name at a position belongs to the enumerator with that number: `raptor` is 21 in both. A
// name left out or swapped would give later species the wrong key, with the compiler seeing only
// text.
inline constexpr EnumArray<SpeciesKey, std::string_view> speciesKeyNames{{
    "archaeopteryx", "babybrachiosaurus", "babydilophosaurus", "babyiguanadon", "babyplesiosaur", "babyraptor",
    "babyrex", "babystegosaurus", "babytriceratops", "brachiosaurus", "brontosaurus", "dilophosaurus",
    "giantpterodactyl", "gianttriceratops", "hypsilophodon", "iguanadon", "littlepterodactyl", "monoclonius",
    "motherrex", "plesiosaur", "prenocephale", "raptor", "raptorking", "stegosaurus", "triceratops"
}};

enum class TowerKey {
    // Numbers follow this order, from `arrow_hut` at 0 to `corrupt_armor` at 26, so inserting a
    // building shifts the numbers of those after it.
    arrow_hut, dual_arrow_hut, poison_spear, arrow_blaster, power_arrow, acid_spray, toxic_spurt, fire_hut,
    torch_tosser, fire_burner, fire_burst, fireball_launcher, sun_tower, tnt_tower, stone_hut, stone_javelin,
    stone_ball, stone_sniper, multitarget, earthshaker, smasher, support_speed, support_damage, support_range,
    corrupt_ice, corrupt_root, corrupt_armor, count
};

inline constexpr EnumArray<TowerKey, std::string_view> towerKeyNames{{
    "arrow_hut", "dual_arrow_hut", "poison_spear", "arrow_blaster", "power_arrow", "acid_spray", "toxic_spurt",
    "fire_hut", "torch_tosser", "fire_burner", "fire_burst", "fireball_launcher", "sun_tower", "tnt_tower",
    "stone_hut", "stone_javelin", "stone_ball", "stone_sniper", "multitarget", "earthshaker", "smasher",
    "support_speed", "support_damage", "support_range", "corrupt_ice", "corrupt_root", "corrupt_armor"
}};
// clang-format on
