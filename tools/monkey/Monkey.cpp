#include "monkey/Monkey.h"

#include "core/LoadPage.h"
#include "drive/Hand.h"
#include "menus/Button_stage.h"
#include "menus/LevelChoice.h"
#include "menus/LevelSelectButtons.h"
#include "net/Functions.h"
#include "platform/LocalStore.h"
#include "towers/Building.h"
#include "upgrade_buttons_shop/ShopUpgrade.h"

namespace {

// Pictures at least this large are backdrops rather than controls.
constexpr double backdropArea = field.width * field.height / 4;
// The topmost pictures, where windows and rings show.
constexpr std::size_t topmost = 12;
constexpr int windfall = 20000;
constexpr Point callWave{728, 472};
// Runs of seeds in a row begin their rounds of the levels this many levels apart, so that the eight seeds of the tests
// share out all the levels between them, each needing only the first few of its round.
constexpr int roundSpacing = 3;

bool stands(GameMode mode) {
    return Gamevars.gamemode == mode && !LoadPage::anyShowing() && Functions.world &&
           !Functions.world->node.children().empty();
}

}  // namespace

Monkey::Monkey(std::uint64_t seed)
    : seed(seed), random(seed), firstOfRound(static_cast<int>((seed - 1) * roundSpacing % levelCount) + 1) {
    start();
}

Monkey::~Monkey() = default;

void Monkey::play(std::int64_t frames) {
    goal = played + frames;
    while (played < goal) act();
}

// A fresh game on the same save, which may first be swapped for another. The first save and half of the others open
// every level, so that the run can choose among them all.
void Monkey::start() {
    game.reset();
    if (restarts == 0 || chance(0.5)) {
        const bool everyLevel = restarts == 0 || chance(0.5);
        injectProgress(everyLevel ? between(levelCount, levelCount + 1) : between(1, levelCount + 1));
    }
    game.emplace(GameOptions{.saveFolder = saves.path, .seed = seed + restarts});
    watch.restart();
    ++restarts;
}

// Opens the levels up to that one with random ratings, buys some of the upgrades that their berries pay for, and
// sometimes skips the story.
void Monkey::injectProgress(int levelnow) {
    Progress progress;
    progress.levelnow = levelnow;
    for (int level = 1; level < progress.levelnow; ++level) progress.rating(level) = between(1, Progress::bestRating);
    for (const ShopUpgrade& upgrade : shopUpgrades()) {
        while (chance(0.5) && upgrade.buy(progress)) {
        }
    }
    progress.story_showed = chance(0.7);
    LocalStore store = LocalStore::open(saves.path, Progress::recordName);
    store.data.clear();
    progress.writeTo(store);
    if (!store.flush()) throw std::runtime_error("the save could not be written");
    watch.resetProgress(progress);
}

void Monkey::step(int count) {
    for (int frame = 0; frame < count && played < goal; ++frame) {
        if (game->backend.lifecycle.exiting) start();
        game->frames();
        ++played;
        try {
            watch.check(game->backend.faults);
        } catch (const std::runtime_error& fault) {
            throw std::runtime_error("frame " + std::to_string(played) + " of seed " + std::to_string(seed) + ": " +
                                     fault.what());
        }
        if (keepDigests) {
            // A headless frame draws nothing unless asked.
            game->backend.surface.onDraw.dispatch();
            digests.push_back(digestOfFrame(game->backend.lastQuads));
        }
    }
}

void Monkey::act() {
    // During a curtain the monkey acts at once and often, to meet the screens while they change.
    const bool curtain = LoadPage::anyShowing();
    // A run passes through the level select only a few dozen times, and a random tap there soon leaves it, so there
    // the monkey mostly picks a level.
    if (stands(GameMode::levelselect) && chance(0.8)) {
        chooseLevel();
        return;
    }
    int pick = between(0, 99);
    if (calm && stands(GameMode::game) && Gamevars.gamestatus == GameStatus::game && !Gamevars.gamepause &&
        chance(0.95)) {
        if (Gamevars.dino_holder.empty() && !Gamevars.dino_engine && chance(0.1)) tap(callWave, 1);
        pick = chance(0.6) ? 80 : 99;
    }
    if (pick < 40) {
        tap(control(), chance(0.3) ? 0 : between(1, 4));
    } else if (pick < 50) {
        tap(anywhere(), between(0, 3));
    } else if (pick < 56) {
        // Two taps one frame apart.
        const Point point = control();
        tap(point, 1);
        tap(point, 1);
    } else if (pick < 62) {
        drag(chance(0.5) ? control() : anywhere(), anywhere(), between(1, 40));
    } else if (pick < 66) {
        tap(control(), between(30, 240));
    } else if (pick < 70) {
        game->back();
        step(between(0, 2));
    } else if (pick < 73) {
        fidget();
    } else if (pick < 90 && stands(GameMode::game)) {
        build();
    } else if (!curtain) {
        // Lets the waves come.
        step(chance(0.8) ? between(1, 30) : between(100, 1500));
    }
}

void Monkey::tap(Point point, int framesHeld) {
    game->press(point);
    step(framesHeld);
    game->release(point);
    step();
}

void Monkey::drag(Point from, Point to, int frames) {
    game->press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        step();
        game->move(from + (to - from) * (1.0 * frame / frames));
    }
    if (chance(0.9)) game->release(to);
    step();
}

// Deactivation, sometimes twice over or with a press left hanging, and usually the activation after it.
void Monkey::fidget() {
    if (chance(0.3)) game->press(control());
    game->deactivate();
    if (chance(0.2)) game->deactivate();
    step(between(0, 60));
    if (chance(0.9)) game->activate();
    step();
}

// Turns the level select's pages, picks a level and plays it. Mostly it goes for the next level of its round that it
// has not played yet, and otherwise for any stage of any page.
void Monkey::chooseLevel() {
    using Direction = Button_map::Direction;
    const std::optional<int> wanted = chance(0.7) ? unplayedLevel() : std::nullopt;
    const int turns = wanted ? worldOf(*wanted) - 1 - Gamevars.changemap : between(-worldCount, worldCount);
    for (int turn = 0; turn < std::abs(turns); ++turn) {
        tap(Button_map::placeOf(turns < 0 ? Direction::prev : Direction::next), 1);
    }
    tap(Button_stage::placeOf(wanted ? stageOf(*wanted) : between(1, stagesPerWorld)), 1);
    // The stage writes the chosen level, and so shows the play button, only in the frame after the one that chose it.
    step();
    const Scene scene = Scene::capture();
    if (const Scene::Item* play = scene.picture("button_play_out")) tap(play->at, 1);
}

// The next open level of this run's round that it has not played yet, if any is left.
std::optional<int> Monkey::unplayedLevel() const {
    for (int offset = 0; offset < levelCount; ++offset) {
        const int level = (firstOfRound - 1 + offset) % levelCount + 1;
        if (levelChoice::isOpen(level) && !watch.levels.contains(level)) return level;
    }
    return std::nullopt;
}

// Builds or upgrades on a random slot as a player's taps do. Half the levels are first given coins for it, so that
// some of them are won.
void Monkey::build() {
    const std::vector<Tower_slot*> slots = Functions.world->classAll<Tower_slot>();
    if (slots.empty()) return;
    const Tower_slot& slot = *slots[between(0, static_cast<int>(slots.size()) - 1)];
    if (enriched != slots.front() && Gamevars.gamestatus == GameStatus::game) {
        enriched = slots.front();
        if (chance(0.5)) Gamevars.gamemoney += windfall;
        calm = chance(0.4);
    }
    // Mostly a step that the building can take, sometimes any.
    auto offer = static_cast<TowerKey>(between(0, static_cast<int>(towerKeyNames.values.size()) - 1));
    const Building* building = slot.building;
    if (building && building->towerMode >= 1 && building->towerMode <= 3 && chance(0.8) &&
        building->kind <= BuildingKind::Tower3) {
        offer = statsOf(building->kind, 2 * building->towerMode + between(0, 1)).key;
    }
    tap(slot.position(), 1);
    step(ringSlideFrames);
    if (statsOf(offer).towerMode <= 1) {
        tap(Hand::ringPoint(slot, placeOf(categoryOf(statsOf(offer).kind))), 1);
        step(ringSlideFrames + 2);
    }
    for (int confirm = 0; confirm < 2; ++confirm) tap(Hand::ringPoint(slot, offer), 1);
    step();
}

// The middle of a picture that may be a control, or a point somewhere inside it.
Point Monkey::control() {
    const Scene scene = Scene::capture();
    std::vector<const Scene::Item*> candidates;
    for (const Scene::Item& item : scene.pictures) {
        if (item.box.width * item.box.height < backdropArea) candidates.push_back(&item);
    }
    if (candidates.empty()) return anywhere();
    const std::size_t first = chance(0.5) && candidates.size() > topmost ? candidates.size() - topmost : 0;
    const Rect& box = candidates[between(static_cast<int>(first), static_cast<int>(candidates.size()) - 1)]->box;
    if (chance(0.6)) return box.centre();
    return {box.x + box.width * between(0, 100) / 100, box.y + box.height * between(0, 100) / 100};
}

// Any point of the screen, and a little beyond it.
Point Monkey::anywhere() { return {1.0 * between(-40, 808), 1.0 * between(-40, 552)}; }
