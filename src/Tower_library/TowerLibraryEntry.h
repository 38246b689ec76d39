#pragma once

#include <span>

#include "Dino_library/LibraryEntry.h"

// A building on the library's tower tab, locked until a level has offered it.
class TowerLibraryEntry final : public LibraryEntry {
public:
    struct Row {
        TowerKey tower;
        int page;
        // Its node of the upgrade tree, or its place in the row of three; from 1.
        int spot;
    };

    // Page by page.
    static std::span<const Row> rows();

    TowerLibraryEntry(SceneNode& node, const Row& row);

private:
    bool isUnlocked() const override { return Gamevars.info_tower[tower]; }

    TowerKey tower;
};
