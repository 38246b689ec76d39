// Plays the whole game without a window, by taps alone, and prints how each level went.
//
//     campaign [--seed N] [--careless] [--shots DIR [--size 1536x1024]]
//
// The good player starts from an empty save, and the run succeeds only if all the levels are won. The careless player
// is let into each level in turn, with nothing from the shop, and the run succeeds only if the game is as hard as it
// is meant to be: the first level is won, and most levels of the last three worlds are lost.
//
// With --shots, the good player also writes DIR/battle-LL.png for the last level of each world: the screen at the
// busiest moment of that level, when the most things are on the field.
#include <cstdio>
#include <cstdlib>

#include "active_skills/Effect_active1.h"
#include "campaign/CarelessPlayer.h"
#include "campaign/GoodPlayer.h"
#include "campaign/Menus.h"
#include "net/Functions.h"
#include "platform/sdl/OffscreenCanvas.h"

namespace {

constexpr int firstHardLevel = 2 * stagesPerWorld + 1;

struct Options {
    std::uint64_t seed = 1;
    bool careless = false;
    std::filesystem::path shots;
    Point size{1536, 1024};
};

constexpr const char* usage = "usage: campaign [--seed N] [--careless] [--shots DIR [--size 1536x1024]]";

Options parseOptions(std::span<char*> arguments) {
    Options options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        if (argument == "--careless") {
            options.careless = true;
        } else if (argument == "--seed" && index + 1 < arguments.size()) {
            options.seed = std::stoull(arguments[++index]);
        } else if (argument == "--shots" && index + 1 < arguments.size()) {
            options.shots = arguments[++index];
        } else if (argument == "--size" && index + 1 < arguments.size()) {
            int width = 0;
            int height = 0;
            if (std::sscanf(arguments[++index], "%dx%d", &width, &height) != 2 || width < 1 || height < 1) {
                throw std::runtime_error(usage);
            }
            options.size = {1.0 * width, 1.0 * height};
        } else {
            throw std::runtime_error(usage);
        }
    }
    return options;
}

// Keeps the screen of the moment when the most things are on the field: dinosaurs, buildings, shots and effects. A
// lightning bolt, which lasts only a moment, counts as a crowd, so that the skills show too.
class BusiestMoment {
public:
    BusiestMoment(OffscreenCanvas& canvas, std::filesystem::path file) : canvas(canvas), file(std::move(file)) {}

    void operator()() {
        constexpr std::size_t boltWorth = 30;
        const WorldComponent& world = *Functions.world;
        const std::size_t things =
            world.classAll<EntityComponent>().size() + boltWorth * world.classAll<Effect_active1>().size();
        if (things <= most) return;
        most = things;
        canvas.writePng(file);
    }

private:
    OffscreenCanvas& canvas;
    std::filesystem::path file;
    std::size_t most = 0;
};

// Plays the highest open level with the player that is made once it shows, and prints its row.
bool winsNextLevel(HeadlessGame& game, const std::function<std::unique_ptr<Player>()>& makePlayer) {
    Menus(game).startNextLevel();
    const LevelResult result = makePlayer()->play();
    std::printf("%5d %7d %7d %6d", result.level, result.fruits, result.frames, result.coins);
    if (!result.won()) std::printf("  lost in wave %d", result.wave);
    std::printf("\n");
    return result.won();
}

bool goodPlayerWinsAll(const Options& options) {
    HeadlessGame game({.seed = options.seed, .screenSize = options.size});
    std::optional<OffscreenCanvas> canvas;
    if (!options.shots.empty()) {
        std::filesystem::create_directories(options.shots);
        canvas.emplace(game.backend);
    }
    Menus menus(game);
    menus.passTitle();
    while (Gamevars.levelnow <= levelCount) {
        const auto makePlayer = [&] {
            // Shots are to show every kind of building.
            auto player = std::make_unique<GoodPlayer>(game, canvas.has_value());
            if (canvas && Gamevars.gamelevel % stagesPerWorld == 0) {
                char name[32];
                std::snprintf(name, sizeof name, "battle-%02d.png", Gamevars.gamelevel);
                player->onLook = BusiestMoment(*canvas, options.shots / name);
            }
            return player;
        };
        if (!winsNextLevel(game, makePlayer)) return false;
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
    return winsNextLevel(game, [&] { return std::make_unique<CarelessPlayer>(game); });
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
    const bool asMeant = options.careless ? carelessPlayerGetsStuck(options.seed) : goodPlayerWinsAll(options);
    return asMeant ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return EXIT_FAILURE;
}
