#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/Progress.h"
#include "platform/Geometry.h"

// One of the permanent upgrades that berries buy, in one level or two.
struct ShopUpgrade {
    // A field of the progress, and what buying writes there.
    struct Bonus {
        int Progress::*field = nullptr;
        int value = 0;
    };

    struct Level {
        static constexpr int lineCount = 4;

        int price;
        Bonus bonus;
        std::array<std::string_view, lineCount> lines;
        std::optional<Bonus> extraBonus;

        bool isBought(const Progress& progress) const { return progress.*bonus.field >= bonus.value; }
    };

    std::string_view title;
    // Where its icon stands in the shop.
    Point place;
    // The number of its icon's picture. The next number is the same icon, selected.
    int icon;
    Level first;
    std::optional<Level> second;

    std::string picture(bool selected) const { return "icon_shop_" + std::to_string(selected ? icon + 1 : icon); }

    // The level that is for sale, or none once all are bought.
    const Level* nextLevel(const Progress& progress) const;
    // The level for sale, or else the last one.
    const Level& shownLevel(const Progress& progress) const;
    // Whether a level is for sale and the berries left cover its price.
    bool canBuy(const Progress& progress) const;
    // Buys the next level if it can, and tells whether it did.
    bool buy(Progress& progress) const;
};

// In the shop's order. `Gamevars.selectupgrade` counts them from 1.
std::span<const ShopUpgrade> shopUpgrades();

// The upgrade that is selected in the shop, if any is.
const ShopUpgrade* selectedUpgrade();

// Takes every upgrade back and returns every berry spent.
void refundUpgrades(Progress& progress);
