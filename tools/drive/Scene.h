#pragma once

#include <string>
#include <vector>

#include "platform/Geometry.h"

// What is on screen, in drawing order and in design pixels.
struct Scene {
    struct Item {
        // A picture's name, or the characters of a text.
        std::string name;
        // Where its node stands, and what it covers.
        Point at;
        Rect box;
    };

    std::vector<Item> pictures, texts;

    // Of the running game. Hidden nodes, empty names and empty texts are left out.
    static Scene capture();

    // The topmost picture of that name, if one shows.
    const Item* picture(std::string_view name) const;
};
