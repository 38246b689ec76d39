#pragma once

#include <array>

#include "Dino_library/LibraryEntry.h"

// A building on the library's tower tab, locked until a level has offered it.
class TowerLibraryEntry final : public LibraryEntry {
public:
    // The texts are fixed, and are not taken from the building's own numbers.
    struct Row {
        TowerKey tower;
        int page;
        // Its node of the upgrade tree, or its place in the row of three; from 1.
        int spot;
        int picture;
        std::string_view title, damage, reload;
        std::array<std::string_view, 4> lines;
    };

    // Page by page.
    static std::span<const Row> rows();

    TowerLibraryEntry(SceneNode& node, const Row& row);

private:
    bool isUnlocked() const override { return Gamevars.info_tower[tower]; }

    TowerKey tower;
};
