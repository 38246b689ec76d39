// Plays the game at random for a number of frames, and fails at the first frame after which it is not whole: see
// `Watch`. With --twice it plays the same seed again and fails unless every frame is the same. With --levels it writes
// the levels that it played to a file, one a line; --every-level fails unless such files name every level between them.
//
//     monkey [--seed N] [--frames N] [--twice] [--levels FILE]
//     monkey --every-level FILE...
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "monkey/Monkey.h"

namespace {

struct Options {
    std::uint64_t seed = 1;
    std::int64_t frames = 10000;
    bool twice = false;
    std::string levelsFile;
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
        } else if (argument == "--levels" && index + 1 < arguments.size()) {
            options.levelsFile = arguments[++index];
        } else {
            throw std::runtime_error(
                "usage: monkey [--seed N] [--frames N] [--twice] [--levels FILE], or monkey --every-level FILE...");
        }
    }
    return options;
}

void writeLevels(const std::string& path, const std::set<int>& levels) {
    std::ofstream file(path);
    for (const int level : levels) file << level << '\n';
    if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

// Tells whether the files of levels name every level between them, and which they miss.
bool namesEveryLevel(std::span<char*> paths) {
    std::set<int> levels;
    for (const char* path : paths) {
        std::ifstream file(path);
        if (!file) throw std::runtime_error("cannot read " + std::string(path));
        for (int level = 0; file >> level;) levels.insert(level);
    }
    std::string missed;
    for (int level = 1; level <= levelCount; ++level) {
        if (!levels.contains(level)) missed += " " + std::to_string(level);
    }
    if (!missed.empty()) std::cout << "no run played level" << missed << '\n';
    return missed.empty();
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
    if (!options.levelsFile.empty()) writeLevels(options.levelsFile, watch.levels);
    return std::move(monkey.digests);
}

}  // namespace

int main(int argc, char* argv[]) {
    try {
        const std::span<char*> arguments{argv + 1, argv + argc};
        if (!arguments.empty() && std::string_view(arguments.front()) == "--every-level") {
            return namesEveryLevel(arguments.subspan(1)) ? EXIT_SUCCESS : EXIT_FAILURE;
        }
        const Options options = parseOptions(arguments);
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
