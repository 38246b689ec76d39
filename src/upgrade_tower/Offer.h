#pragma once

#include <array>
#include <span>

#include "core/Progress.h"

// What the ring says of one building, and what it asks for it. The figures are the menu's own: a few differ from what
// the building really does, and are meant to stay so.
struct Offer {
    // A number that one of the shop's upgrades may raise by its per cent.
    struct Figure {
        int base = 0;
        int Progress::*upgrade = nullptr;

        int value() const;
    };

    TowerKey key;
    int price;
    // It is locked on the levels before this.
    int firstLevel;
    // The number of its "icon_tower_" picture.
    int icon;
    const char* name;
    std::array<std::string_view, 4> description;
    // Of the circle that shows its range.
    Figure radius;
    // Stones and piles have neither damage nor speed.
    Figure damage;
    const char* speed = nullptr;
    const char* damageUnit = "";

    static std::span<const Offer> all();
    static const Offer& of(TowerKey key);
};
