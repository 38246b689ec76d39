/*
 * Checks the running game's global state and throws on the first broken rule. check tests the
 * counts, then, if a world exists, the slots, end windows, progress and curtain, and last records
 * the screen and level reached. Several checks compare with what earlier calls stored, so check
 * has to run once per frame for the frame counts to be right. digestOfFrame stands apart: it
 * reduces one frame's quads and some game state to a number.
 */
#include "monkey/Watch.h"

#include <bit>
#include <map>

#include "core/LoadPage.h"
#include "hud/Win_engine.h"
#include "hud/Window_lose.h"
#include "net/Functions.h"
#include "towers/Building.h"

namespace {

// As long as a screen change may take, with room to spare.
constexpr int longestCurtain = 1000;

// The complaint is built before the call even when the rule holds, so its expression must be valid
// in both cases.
void require(bool holds, const std::string& complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

bool levelStands() {
    return Gamevars.gamemode == GameMode::game && !Gamevars.loading && Gamevars.gamestatus != GameStatus::pause;
}

class Digest {
public:
    void add(std::uint64_t value) {
        for (int byte = 0; byte < 8; ++byte, value >>= 8) {
            state = (state ^ (value & 0xff)) * 0x100000001b3;
        }
    }
    // Floating-point values go in by bit pattern, so 0.0 and -0.0 give different digests.
    void add(double value) { add(std::bit_cast<std::uint64_t>(value)); }
    void add(float value) { add(std::uint64_t{std::bit_cast<std::uint32_t>(value)}); }
    void add(int value) { add(static_cast<std::uint64_t>(value)); }

    std::uint64_t state = 0xcbf29ce484222325;
};

}  // namespace

void Watch::check(const std::set<std::string>& faults) {
    checkCounts(faults);
    if (!Functions.world) return;
    checkSlots();
    checkEndWindows();
    checkProgress();
    checkCurtain();
    note();
}

void Watch::checkCounts(const std::set<std::string>& faults) {
    require(Gamevars.gamemoney >= 0, "the coins fell to " + std::to_string(Gamevars.gamemoney));
    require(Gamevars.berriesLeft() >= 0, "the berries fell to " + std::to_string(Gamevars.berriesLeft()));
    require(faults.empty(), faults.empty() ? "" : *faults.begin());
}

void Watch::checkSlots() {
    // Counting from the buildings' side finds two on one slot; the last loop goes from the slots'
    // side and finds a slot whose building names another. Buildings without a towerID are not
    // counted.
    std::map<const Tower_slot*, int> buildings;
    for (const Building* building : Functions.world->classAll<Building>()) {
        if (building->towerID) ++buildings[building->towerID];
    }
    mostBuildings = std::max(mostBuildings, static_cast<int>(buildings.size()));
    for (const auto& [slot, count] : buildings) {
        require(count == 1, std::to_string(count) + " buildings stand on " + slot->name);
    }
    for (const Tower_slot* slot : Functions.world->classAll<Tower_slot>()) {
        require(!slot->building || slot->building->towerID == slot, slot->name + " holds a building of another slot");
    }
}

void Watch::checkEndWindows() {
    int windows = 0;
    // A Win_engine counts only while visible, but a Window_lose counts by existing.
    for (const Win_engine* win : Functions.world->classAll<Win_engine>()) windows += win->graphic.transform.visible;
    windows += static_cast<int>(Functions.world->classAll<Window_lose>().size());
    require(windows <= 1, std::to_string(windows) + " end windows show at once");

    const bool won = levelStands() && Gamevars.gamestatus == GameStatus::win;
    const bool lost = levelStands() && Gamevars.gamestatus == GameStatus::lose;
    // Counts only the change into the state: a win seen in 300 checks in a row adds 1. The two
    // flags must therefore be updated after this.
    wins += won && !wasWon;
    losses += lost && !wasLost;
    wasWon = won;
    wasLost = lost;
}

void Watch::checkProgress() {
    // Nothing is compared until loading has been seen, so values from before it cannot look like
    // lost progress.
    loaded = loaded || Gamevars.loading;
    if (!loaded) return;
    require(Gamevars.levelnow >= best.levelnow, "the highest open level went back from " +
                                                    std::to_string(best.levelnow) + " to " +
                                                    std::to_string(Gamevars.levelnow));
    best.levelnow = Gamevars.levelnow;
    for (int level = 1; level <= levelCount; ++level) {
        require(Gamevars.rating(level) >= best.rating(level), "the best rating of level " + std::to_string(level) +
                                                                  " went back from " +
                                                                  std::to_string(best.rating(level)));
        // The check above has passed, so best can only rise or stay: after a rating of 3, a later
        // 2 throws.
        best.rating(level) = Gamevars.rating(level);
    }
}

void Watch::checkCurtain() {
    // Counts the checks in a row that find a curtain, so the 1000th throws, while curtainFrames
    // keeps the sum over separate curtains.
    shutFrames = LoadPage::anyShowing() ? shutFrames + 1 : 0;
    curtainFrames += shutFrames > 0;
    require(shutFrames < longestCurtain, "a curtain has been showing for " + std::to_string(shutFrames) + " frames");
}

void Watch::note() {
    if (LoadPage::anyShowing() || Functions.world->node.children().empty()) return;
    screens.insert(Gamevars.gamemode);
    // Monkey's unplayedLevel passes over the levels in this set, so one check with the level
    // standing marks it as played.
    if (levelStands()) levels.insert(Gamevars.gamelevel);
}

std::uint64_t digestOfFrame(std::span<const Quad> quads) {
    Digest digest;
    for (const Quad& quad : quads) {
        digest.add(quad.image.id);
        for (const double value : {quad.source.x, quad.source.y, quad.source.width, quad.source.height}) {
            digest.add(value);
        }
        for (const Point& corner : quad.corners) {
            digest.add(corner.x);
            digest.add(corner.y);
        }
        for (const float value : {quad.colour.r, quad.colour.g, quad.colour.b, quad.colour.a}) digest.add(value);
    }
    // Game state goes in after the quads, so that frames with equal pictures but different coins,
    // say, can still be told apart.
    for (const int value :
         {static_cast<int>(Gamevars.gamemode), Gamevars.gamelevel, Gamevars.gamemoney, Gamevars.playerlife,
          static_cast<int>(Gamevars.gamestatus), Gamevars.levelnow, static_cast<int>(Gamevars.dino_holder.size())}) {
        digest.add(value);
    }
    return digest.state;
}
