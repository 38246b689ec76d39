/*
 * Reads one level's layout and registers its map, the build slot picture of its world and its
 * tutorials.
 */
#include <fstream>
#include <iterator>

#include "data/Levels.h"
#include "interface/Tutorials.h"
#include "maps/MapPicture.h"
#include "maps/SlotPicture.h"
#include "programs/Program.h"

void art::fillAtlas(Catalogue& catalogue, const LevelChoice& level) {
    std::ifstream stream(level.file);
    const std::string text(std::istreambuf_iterator<char>(stream), {});
    const LevelFile file = LevelFile::parse({level.file.stem().string(), text});
    const int world = worldOf(level.number);
    // The lambdas copy what they capture, as catalogue.draw() is called after this function's
    // locals are gone.
    catalogue.add(
        levelKey(level.number), [=] { return maps::mapPicture(level.number, file); }, Trim::none);
    catalogue.add(
        "build_" + std::to_string(world), [=] { return maps::slotPicture(world); }, Trim::none);
    addTutorials(catalogue, level.number);
}
