/*
 * Sets up a game in a chosen state for a test and reads back what it shows, plays and saves. The
 * constructors write the progress first, then change screen, and last throw away the sounds heard
 * so far, so that a test hears only what it causes itself. Scene queries capture the screen afresh
 * at each call.
 */
#include "support/TestGame.h"

#include "core/LoadPage.h"

namespace {

std::vector<std::string> namesOf(const std::vector<Scene::Item>& items) {
    std::vector<std::string> names(items.size());
    std::ranges::transform(items, names.begin(), &Scene::Item::name);
    return names;
}

// The cast assigns only the Progress part of Gamevars and leaves its other state as it was.
void store(const Progress& progress) {
    static_cast<Progress&>(Gamevars) = progress;
    Gamevars.save();
}

}  // namespace

TestGame::TestGame(GameMode mode, const Progress& progress) {
    store(progress);
    // The intro's curtain opens on whichever screen is named.
    Gamevars.gamemode = mode;
    await(mode);
    sounds();
}

TestGame::TestGame(int level, const Progress& progress) : TestGame(GameMode::menu, progress) {
    // Raises the level reached but never lowers it: asking for level 3 gives 3 when levelnow is 1,
    // and leaves 5 when it is 5.
    Gamevars.levelnow = std::max(progress.levelnow, level);
    Gamevars.save();
    openLevel(level);
    sounds();
}

TestGame::~TestGame() { EXPECT_THAT(backend.faults, testing::IsEmpty()); }

void TestGame::open(GameMode mode) {
    changeScreen(mode);
    await(mode);
}

void TestGame::openLevel(int level) {
    // By way of the title, because the level select writes its own choice every frame.
    if (Gamevars.gamemode == GameMode::levelselect) open(GameMode::menu);
    Gamevars.gamelevel = level;
    open(GameMode::game);
    while (Gamevars.gamestatus == GameStatus::tutorial) {
        back();
        frames();
    }
}

Point TestGame::centreOf(std::string_view picture) {
    const Scene scene = Scene::capture();
    const Scene::Item* item = scene.picture(picture);
    if (!item) throw std::runtime_error("\"" + std::string(picture) + "\" does not show");
    return item->box.centre();
}

bool TestGame::showsText(std::string_view text) { return std::ranges::count(texts(), text) > 0; }

std::vector<std::string> TestGame::pictures() { return namesOf(Scene::capture().pictures); }

std::vector<std::string> TestGame::texts() { return namesOf(Scene::capture().texts); }

std::vector<std::string> TestGame::sounds() {
    // Leaves an empty list behind, so that each sound is reported once.
    const std::vector<std::string_view> started = std::exchange(backend.soundsStarted, {});
    return {started.begin(), started.end()};
}

Progress TestGame::saved() const {
    Progress progress;
    // Read from the store and not from Gamevars, so a change that was not saved does not show.
    progress.readFrom(LocalStore::open(backend.storageFolder(), Progress::recordName));
    return progress;
}

void PrintTo(Point point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << " x " << rect.height << " at (" << rect.x << ", " << rect.y << ')';
}
