// Plays the whole game without a window, by taps alone, and prints how each level went.
//
//     campaign [--seed N] [--careless]
//
// The good player starts from an empty save, and the run succeeds only if all the levels are won. The careless player
// is let into each level in turn, with nothing from the shop, and the run succeeds only if the game is as hard as it
// is meant to be: the first level is won, and most levels of the last three worlds are lost.
#include <cstdio>
#include <cstdlib>

#include "campaign/CarelessPlayer.h"
#include "campaign/GoodPlayer.h"
#include "campaign/Menus.h"

namespace {

constexpr int firstHardLevel = 2 * stagesPerWorld + 1;

struct Options {
    std::uint64_t seed = 1;
    bool careless = false;
};

Options parseOptions(std::span<char*> arguments) {
    Options options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        if (argument == "--careless") {
            options.careless = true;
        } else if (argument == "--seed" && index + 1 < arguments.size()) {
            options.seed = std::stoull(arguments[++index]);
        } else {
            throw std::runtime_error("usage: campaign [--seed N] [--careless]");
        }
    }
    return options;
}

// Plays the highest open level and prints its row.
template <class Kind>
bool winsNextLevel(HeadlessGame& game) {
    Menus(game).startNextLevel();
    const LevelResult result = Kind(game).play();
    std::printf("%5d %7d %7d %6d", result.level, result.fruits, result.frames, result.coins);
    if (!result.won()) std::printf("  lost in wave %d", result.wave);
    std::printf("\n");
    return result.won();
}

bool goodPlayerWinsAll(std::uint64_t seed) {
    HeadlessGame game({.seed = seed});
    Menus menus(game);
    menus.passTitle();
    while (Gamevars.levelnow <= levelCount) {
        if (!winsNextLevel<GoodPlayer>(game)) return false;
        menus.collectFruits();
        menus.shop();
        menus.readLibrary();
    }
    return true;
}

bool carelessPlayerWins(int level, std::uint64_t seed) {
    HeadlessGame game({.seed = seed});
    game.await(GameMode::menu);
    Gamevars.levelnow = level;
    Gamevars.save();
    Menus(game).passTitle();
    return winsNextLevel<CarelessPlayer>(game);
}

bool carelessPlayerGetsStuck(std::uint64_t seed) {
    const bool winsFirst = carelessPlayerWins(1, seed);
    int hardLevelsLost = 0;
    for (int level = 2; level <= levelCount; ++level) {
        if (!carelessPlayerWins(level, seed) && level >= firstHardLevel) ++hardLevelsLost;
    }
    return winsFirst && 2 * hardLevelsLost > levelCount - firstHardLevel + 1;
}

}  // namespace

int main(int count, char** arguments) try {
    const Options options = parseOptions(std::span(arguments, count).subspan(1));
    std::printf("level  fruits  frames  coins\n");
    const bool asMeant = options.careless ? carelessPlayerGetsStuck(options.seed) : goodPlayerWinsAll(options.seed);
    return asMeant ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return EXIT_FAILURE;
}
