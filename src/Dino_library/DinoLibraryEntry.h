#pragma once

#include <array>

#include "Dino_library/LibraryEntry.h"
#include "core/Rhythm.h"

// A species in the library's grid. It is locked until it has been met, and marked as new until it has been looked at.
class DinoLibraryEntry final : public LibraryEntry {
public:
    // The texts are what the tribe believes, and are not taken from the species' own numbers.
    struct Row {
        SpeciesKey species;
        std::string_view title, hitPoints, armour, speed;
        std::array<std::string_view, 3> lines;
    };

    // In the order of the grid, row by row, which is `dinoLibraryOrder`.
    static std::span<const Row> rows();

    // `cell` counts the rows from 0.
    DinoLibraryEntry(SceneNode& node, std::size_t cell);

private:
    bool isUnlocked() const override { return Gamevars.spawn_dino[species]; }
    void updateUnlocked(bool selected) override;

    SpeciesKey species;
    AnimatedSprite& newtext;
    BadgePulse pulse;
};
