// Plays the game at random for a number of frames, and fails at the first frame after which it is not whole: see
// `Watch`. With --twice it plays the same seed again and fails unless every frame is the same.
//
//     monkey [--seed N] [--frames N] [--twice]
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "monkey/Monkey.h"

namespace {

struct Options {
    std::uint64_t seed = 1;
    std::int64_t frames = 10000;
    bool twice = false;
};

Options parseOptions(std::span<char*> arguments) {
    Options options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        if (argument == "--twice") {
            options.twice = true;
        } else if (argument == "--seed" && index + 1 < arguments.size()) {
            options.seed = std::stoull(arguments[++index]);
        } else if (argument == "--frames" && index + 1 < arguments.size()) {
            options.frames = std::stoll(arguments[++index]);
        } else {
            throw std::runtime_error("usage: monkey [--seed N] [--frames N] [--twice]");
        }
    }
    return options;
}

std::vector<std::uint64_t> play(const Options& options) {
    Monkey monkey(options.seed);
    monkey.keepDigests = options.twice;
    monkey.play(options.frames);
    const Watch& watch = monkey.watch;
    std::string screens;
    for (const GameMode mode : watch.screens) screens += " " + std::string(nameOf(mode));
    std::string levels;
    for (const int level : watch.levels) levels += " " + std::to_string(level);
    std::printf(
        "seed %llu: %lld frames, %d games, levels%s, %d won, %d lost, %d frames of curtain, up to %d buildings; "
        "screens:%s\n",
        static_cast<unsigned long long>(options.seed), static_cast<long long>(options.frames), monkey.restarts,
        levels.c_str(), watch.wins, watch.losses, watch.curtainFrames, watch.mostBuildings, screens.c_str());
    return std::move(monkey.digests);
}

}  // namespace

int main(int argc, char* argv[]) {
    try {
        const Options options = parseOptions({argv + 1, argv + argc});
        const std::vector<std::uint64_t> first = play(options);
        if (!options.twice) return EXIT_SUCCESS;
        const std::vector<std::uint64_t> second = play(options);
        const auto [differs, ignored] = std::ranges::mismatch(first, second);
        if (differs == first.end() && first.size() == second.size()) return EXIT_SUCCESS;
        std::cout << "the second game differs from frame " << differs - first.begin() + 1 << '\n';
    } catch (const std::exception& error) {
        std::cout << "error: " << error.what() << '\n';
    }
    return EXIT_FAILURE;
}
