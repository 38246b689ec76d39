/*
 * Runs the game frame by frame on a headless backend and turns taps into pointer events. Whatever
 * advances time here goes through frames, which stops ticking once the backend is exiting; await
 * builds on framesUntil, with screenStands as its condition.
 */
#include "drive/HeadlessGame.h"

#include "core/LoadPage.h"
#include "net/Functions.h"
#include "platform/Random.h"

namespace {

// Must follow the order of GameMode's values: nameOf indexes with the enum and gameModeNamed casts
// the position back, so "shop" stands for value 3.
constexpr std::array<std::string_view, 6> modeNames{"menu", "story", "levelselect", "shop", "library", "game"};
constexpr int awaitLimit = 1000;

}  // namespace

// The world is empty during the intro.
bool screenStands(GameMode mode) {
    return Gamevars.gamemode == mode && Functions.world && !Functions.world->node.children().empty() &&
           !LoadPage::anyShowing();
}

std::string_view nameOf(GameMode mode) { return modeNames[static_cast<std::size_t>(mode)]; }

std::optional<GameMode> gameModeNamed(std::string_view name) {
    const auto* found = std::ranges::find(modeNames, name);
    if (found == modeNames.end()) return {};
    return static_cast<GameMode>(found - modeNames.begin());
}

std::filesystem::path programFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

HeadlessGame::HeadlessGame(const GameOptions& options)
    : backend(programFolder(), options.saveFolder.empty() ? scratch.path : options.saveFolder, options.screenSize),
      game(backend) {
    seedRandom(options.seed);
}

void HeadlessGame::frames(int count) {
    for (int frame = 0; frame < count && !backend.lifecycle.exiting; ++frame) backend.tick();
}

bool HeadlessGame::framesUntil(const std::function<bool()>& condition, int limit) {
    // The condition is tested before each frame, so one that already holds runs none.
    for (int frame = 0; frame < limit && !condition(); ++frame) frames();
    return condition();
}

void HeadlessGame::await(GameMode mode) {
    if (!framesUntil([mode] { return screenStands(mode); }, awaitLimit)) {
        throw std::runtime_error("the screen \"" + std::string(nameOf(mode)) + "\" did not come");
    }
}

void HeadlessGame::tap(Point point) {
    press(point);
    // Without this frame the press and the release would reach the game within the same frame.
    frames();
    release(point);
    frames();
}
