#pragma once

#include <string>
#include <vector>

#include "buildings/Building.h"
#include "core/Keys.h"
#include "motifs/Frame.h"
#include "people/Person.h"

namespace art {

// Pictures that the game plays in a row. Each is named by the prefix and its number; a still by the prefix alone.
struct Animation {
    Model (*build)(Frame);
    std::string prefix;
    std::vector<int> numbers{};
};

// The people on a building, who are sprites of their own. The game says where they stand.
struct Crew {
    // What they are shown holding in a portrait.
    Model weapon;
    Look look = looks::hunter;
};

// A building's pictures and crew. Where the game puts them is found by its key.
struct Design {
    TowerKey key;
    // The first frame of the first one is the building at rest.
    std::vector<Animation> animations;
    Crew crew{};
};

// How far below a building's position the middle of its foot is drawn, and below a figure's position its soles.
inline constexpr double footDrop = 2, soleDrop = 12;
inline constexpr double crewScale = 0.94;

// The height of the floor that brings a figure's soles to where the game puts them.
double floorUnder(Vec2 post);
// The floor under the building's figures, who all stand at one height.
double crewFloor(TowerKey building);

const Design& designOf(Building building);

// Each in the order of `Building`.
std::vector<Design> arrowLine();
std::vector<Design> fireLine();
std::vector<Design> stoneLine();
std::vector<Design> supportStones();
std::vector<Design> corruptPiles();

}  // namespace art
