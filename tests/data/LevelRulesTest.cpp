// Holds every built-in level to the plan of the campaign, so that moving a slot or tuning a wave cannot break it.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "data/LevelFile.h"
#include "data/Levels.h"
#include "data/WaveTable.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::Ge;
using testing::Le;
using testing::UnorderedElementsAreArray;

using Tile = std::pair<int, int>;
using Tiles = std::vector<Tile>;

constexpr int tileSize = LevelFile::tileSize;
constexpr int fieldWidth = 768;
constexpr int fieldHeight = 512;

// The planned map of one level. Tiles are named by their top left corner in pixels, so an x of -64
// or 768 lies just off the field. `starts` has one entry per path, in path order, and repeats a
// tile that two paths share, while `gates` lists each gate once.
struct LayoutPlan {
    std::vector<int> pointsPerPath;
    Tiles starts;
    Tiles gates;
    int slots;
    int roadTiles;
};

// Row 0 is level 1. Its 14 road tiles are one for each of the 12 columns and two more for the
// climb from 256 to 128; the start and the gate are off the field and do not count.
const LayoutPlan layoutPlans[levelCount] = {
    {{5}, {{-64, 256}}, {{768, 128}}, 15, 14},
    {{11}, {{-64, 320}}, {{768, 320}}, 13, 18},
    {{7}, {{-64, 192}}, {{768, 192}}, 22, 16},
    {{5, 5}, {{-64, 128}, {-64, 128}}, {{768, 256}}, 18, 18},
    {{5}, {{192, -64}}, {{512, -64}}, 22, 14},
    {{19}, {{-64, 320}}, {{768, 320}}, 21, 20},
    {{7, 5, 5}, {{-64, 64}, {768, 192}, {-64, 256}}, {{768, 320}}, 18, 34},
    {{7, 9}, {{-64, 384}, {-64, 64}}, {{768, 256}}, 16, 24},
    {{11, 11}, {{-64, 256}, {-64, 256}}, {{768, 256}}, 16, 23},
    {{8, 6}, {{320, -64}, {320, -64}}, {{768, 320}}, 21, 33},
    {{9}, {{-64, 256}}, {{768, 192}}, 15, 21},
    {{3, 4}, {{-64, 256}, {320, -64}}, {{768, 256}}, 19, 16},
    {{11}, {{-64, 384}}, {{768, 384}}, 16, 32},
    {{13}, {{-64, 128}}, {{768, 256}}, 15, 22},
    {{8, 8}, {{768, 384}, {-64, 384}}, {{320, -64}}, 18, 28},
    {{5, 8}, {{-64, 256}, {128, -64}}, {{768, 320}}, 17, 19},
    {{3, 3, 5}, {{-64, 320}, {-64, 128}, {-64, 320}}, {{768, 128}, {768, 320}}, 22, 26},
    {{13, 11}, {{-64, 256}, {-64, 256}}, {{768, 128}}, 21, 24},
    {{7, 8}, {{-64, 192}, {192, -64}}, {{768, 128}}, 20, 20},
    {{8, 9}, {{64, 512}, {128, -64}}, {{768, 128}}, 16, 22},
    {{11, 7}, {{-64, 192}, {-64, 192}}, {{768, 192}}, 16, 24},
    {{5, 5, 3}, {{-64, 320}, {-64, 64}, {-64, 192}}, {{768, 192}}, 20, 26},
    {{14}, {{128, -64}}, {{768, 384}}, 24, 28},
    {{11, 7}, {{-64, 128}, {-64, 320}}, {{768, 128}, {768, 320}}, 20, 30},
    {{18}, {{128, -64}}, {{768, 64}}, 20, 35},
};

// The planned waves of one level. `entriesPerWave` counts the end marker too, so the final 12 of
// level 1 means 11 dinosaurs. `largestFrame` is taken over all waves and `lastDinosaurFrame` from
// the last wave alone: in level 4 these are 1900 and 1550.
struct WavePlan {
    std::vector<int> entriesPerWave;
    std::string species;
    int largestFrame;
    int lastDinosaurFrame;
    int endMarkerFrame;
};

const WavePlan wavePlans[levelCount] = {
    {{5, 7, 10, 10, 12}, "1-3", 1100, 1100, 1150},
    {{10, 13, 13, 16, 17}, "1-3", 1450, 1450, 1550},
    {{9, 15, 19, 23, 32}, "1-4", 2160, 2160, 2170},
    {{18, 19, 22, 24, 17}, "1-5", 1900, 1550, 1570},
    {{28, 26, 27, 35, 32, 24}, "1-5", 2500, 1900, 1910},
    {{23, 27, 31, 41, 45, 29}, "2-5", 3900, 2750, 2800},
    {{27, 32, 35, 42, 43, 46, 54}, "3-6, 22-23", 4580, 4580, 4600},
    {{25, 27, 31, 36, 50, 49, 53}, "2-7, 22", 3750, 3750, 3800},
    {{29, 33, 37, 43, 51, 53, 53, 57}, "4-8, 22", 5360, 5360, 5400},
    {{21, 26, 36, 41, 47, 51, 51, 55}, "3-8, 15, 22", 5400, 5210, 5300},
    {{16, 21, 23, 30, 28, 33, 34, 36}, "3-10", 3200, 3100, 3200},
    {{18, 23, 20, 25, 27, 30, 29, 32}, "3-11, 22", 3100, 3100, 3200},
    {{16, 15, 18, 20, 23, 31, 31, 28, 19, 20}, "4-13", 2790, 1590, 1660},
    {{13, 17, 21, 22, 27, 28, 30, 32, 35, 23}, "5, 7-8, 10-13, 22-23", 3300, 2000, 2100},
    {{11, 18, 17, 25, 21, 21, 25, 26, 26, 27, 30}, "5, 7-14, 19", 2800, 2400, 2500},
    {{13, 17, 18, 17, 17, 11, 17, 22, 18, 20, 23, 22}, "3-5, 7-14, 16, 22-24", 2300, 2050, 2100},
    {{11, 14, 12, 13, 18, 20, 15, 16, 13, 12, 17, 18, 16}, "5-14, 16-17", 2300, 2100, 2200},
    {{6, 10, 19, 14, 13, 13, 16, 16, 15, 18, 18, 16, 18, 9}, "8-14, 16-18, 22-24", 2800, 1000, 1050},
    {{11, 11, 10, 12, 11, 12, 11, 12, 12, 14, 15, 16, 16, 15, 18}, "5-6, 8-14, 16-18, 22-24", 2400, 2100, 2150},
    {{13, 15, 15, 15, 15, 15, 15, 15, 15, 16, 12}, "3, 5-14, 16-18, 20", 2500, 2500, 2550},
    {{27, 21, 23, 23, 19, 21, 18, 21, 24, 26}, "1-14, 16-18", 3900, 3900, 4000},
    {{22, 23, 27, 24, 26, 31, 31, 31, 33, 33}, "3-14, 16-17, 22-23", 3300, 2100, 2150},
    {{19, 23, 27, 29, 26, 29, 27, 26, 29, 34}, "8-14, 16-18, 23-24", 3800, 3800, 3850},
    {{22, 23, 16, 22, 24, 24, 29, 21, 47}, "3-8, 10-18, 23-24", 4300, 4300, 4350},
    {{15, 19, 20, 18, 22, 25, 28, 28, 28, 25}, "13-14, 16-24", 3300, 2300, 2400},
};

Tiles tilesOf(std::span<const Point> points) {
    Tiles tiles;
    for (const Point point : points) tiles.emplace_back(point.x, point.y);
    return tiles;
}

bool isOnField(Tile tile) {
    return tile.first >= 0 && tile.first < fieldWidth && tile.second >= 0 && tile.second < fieldHeight;
}

// Every tile that a dinosaur steps on between the path's ends, on the field or off it.
std::set<Tile> walk(const Tiles& path) {
    // A set, because neighbouring segments share their corner and a path may cross itself.
    std::set<Tile> tiles;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const auto [left, right] = std::minmax(path[i - 1].first, path[i].first);
        const auto [top, bottom] = std::minmax(path[i - 1].second, path[i].second);
        // Exactly one coordinate must stay the same. Two equal points in a row fail as well, since
        // then both do.
        EXPECT_NE(left == right, top == bottom) << "segment " << i << " is neither horizontal nor vertical";
        // Steps from the smaller coordinate, whichever way the path runs. A segment that ends at x
        // 1000 has 960 as its last tile, because 1000 is not on the grid.
        for (int x = left; x <= right; x += tileSize) {
            for (int y = top; y <= bottom; y += tileSize) tiles.emplace(x, y);
        }
    }
    return tiles;
}

// Paths run on past their gate before they end: the gate {512, -64} gives {512, -256}, and {768,
// 128} gives {1000, 128}. The path test uses this to find the gate that belongs to a path's last
// point.
Tile pointBeyond(Tile gate) { return gate.second < 0 ? Tile{gate.first, -256} : Tile{1000, gate.second}; }

// The slot or one of its ring's buttons would lie off the screen or under another control.
bool isOutOfReach(Tile slot) {
    const auto [x, y] = slot;
    const bool nearCorner = (x == 0 || x == 704) && (y == 64 || y == 384);
    // In the bottom row this leaves x from 320 to 576: a slot at {320, 448} is within reach and
    // one at {256, 448} is not.
    const bool underButtons = y == 448 && (x <= 256 || x >= 640);
    return y == 0 || nearCorner || underButtons;
}

// Writes a set of numbers as "3-6, 22".
std::string asRanges(const std::set<int>& numbers) {
    std::string text;
    for (const int number : numbers) {
        // A number without a predecessor opens a range, one without a successor closes it, and
        // those between write nothing. From 3, 4, 5, 6 and 22 come "3", then "-6", then ", 22".
        // This relies on the set being sorted.
        if (!numbers.contains(number - 1)) {
            text += (text.empty() ? "" : ", ") + std::to_string(number);
        } else if (!numbers.contains(number + 1)) {
            text += "-" + std::to_string(number);
        }
    }
    return text;
}

// Takes the wave by value, so that erasing the markers leaves the shared table as it is.
Wave dinosaursOf(Wave wave) {
    std::erase_if(wave, [](const WaveEntry& entry) { return entry.species == WaveEntry::endMarker; });
    return wave;
}

// The wave must hold at least one dinosaur, because the maximum of an empty range is undefined.
int lastDinosaurFrame(const Wave& wave) { return std::ranges::max(dinosaursOf(wave), {}, &WaveEntry::frame).frame; }

// Calls `visit(level, wave, entry)` for every dinosaur of the campaign, in order; levels and waves count from 1.
void forEveryDinosaur(const auto& visit) {
    for (int level = 1; level <= levelCount; ++level) {
        int number = 0;
        for (const Wave& wave : WaveTable::of(level).waves) {
            ++number;
            for (const WaveEntry& entry : dinosaursOf(wave)) visit(level, number, entry);
        }
    }
}

// The parameter is the level's number, counted from 1, while the plans are arrays counted from 0.
class LevelRules : public testing::TestWithParam<int> {
protected:
    const LevelFile& file() const { return LevelFile::of(GetParam()); }
    const WaveTable& table() const { return WaveTable::of(GetParam()); }
    const LayoutPlan& layoutPlan() const { return layoutPlans[GetParam() - 1]; }
    const WavePlan& wavePlan() const { return wavePlans[GetParam() - 1]; }

    std::vector<Tiles> paths() const {
        std::vector<Tiles> result;
        // Paths are numbered from 1, and the first empty one ends the list.
        for (int number = 1; !file().path(number).empty(); ++number) result.push_back(tilesOf(file().path(number)));
        return result;
    }

    std::set<Tile> road() const {
        std::set<Tile> tiles;
        for (const Tiles& path : paths()) tiles.merge(walk(path));
        // Removes the starts, the gates and the stretch beyond them, which the walk includes but
        // the planned tile count does not.
        std::erase_if(tiles, std::not_fn(isOnField));
        return tiles;
    }
};

TEST_P(LevelRules, PathsLeadFromTheirStartsThroughAGate) {
    std::vector<int> pointsPerPath;
    Tiles starts;
    std::set<Tile> gatesReached;
    for (const Tiles& path : paths()) {
        pointsPerPath.push_back(static_cast<int>(path.size()));
        starts.push_back(path.front());
        // Compares the path's last point with the point beyond each gate, not with the gate
        // itself.
        const auto gate = std::ranges::find(layoutPlan().gates, path.back(), pointBeyond);
        // Has to stop the test here, since the lines below read through the iterator.
        ASSERT_NE(gate, layoutPlan().gates.end());
        // The right end point alone would not prove that the path steps on the gate's own tile.
        EXPECT_THAT(walk(path), Contains(*gate));
        gatesReached.insert(*gate);
    }
    EXPECT_EQ(pointsPerPath, layoutPlan().pointsPerPath);
    EXPECT_EQ(starts, layoutPlan().starts);
    EXPECT_EQ(tilesOf(file().gates), layoutPlan().gates);
    // Together with the search above, this shows that each planned gate is used by at least one
    // path.
    EXPECT_THAT(gatesReached, UnorderedElementsAreArray(layoutPlan().gates));
}

TEST_P(LevelRules, TheRoadIsOneTileWideAndQuakesAllOver) {
    const std::set<Tile> tiles = road();
    EXPECT_EQ(std::ssize(tiles), layoutPlan().roadTiles);
    // The earthquake list must name each road tile exactly once, in any order; a repeated tile
    // fails too.
    EXPECT_THAT(tilesOf(file().earthquakes), UnorderedElementsAreArray(tiles));
    for (const auto& [x, y] : tiles) {
        SCOPED_TRACE(testing::PrintToString(Tile{x, y}));
        const bool goesRight = tiles.contains({x + tileSize, y});
        EXPECT_TRUE(x % tileSize == 0 && y % tileSize == 0);
        // In the top row the road may pass up or down but not sideways, so two neighbouring tiles
        // there are an error.
        EXPECT_FALSE(goesRight && y == 0) << "runs under the heads-up display";
        // Looks for a filled square of two by two tiles. Testing it from its top left tile is
        // enough, because the loop visits each tile in that role.
        EXPECT_FALSE(goesRight && tiles.contains({x, y + tileSize}) && tiles.contains({x + tileSize, y + tileSize}));
    }
}

TEST_P(LevelRules, SlotsStandBesideTheRoadWhereAFingerReaches) {
    // Measured from corner to corner, which equals centre to centre for tiles of one size. A road
    // tile two across and one down is about 143 away and counts; two across and two down is about
    // 181 and does not.
    constexpr double stoneHutRange = 160;
    const Tiles slots = tilesOf(file().slots);
    const std::set<Tile> tiles = road();
    EXPECT_EQ(std::ssize(slots), layoutPlan().slots);
    for (const Tile& slot : slots) {
        SCOPED_TRACE(testing::PrintToString(slot));
        EXPECT_TRUE(isOnField(slot) && slot.first % tileSize == 0 && slot.second % tileSize == 0);
        // A slot listed twice would count itself twice here.
        EXPECT_EQ(std::ranges::count(slots, slot), 1);
        EXPECT_FALSE(tiles.contains(slot));
        EXPECT_FALSE(isOutOfReach(slot));
        EXPECT_TRUE(std::ranges::any_of(tiles, [&](Tile tile) {
            return std::hypot(tile.first - slot.first, tile.second - slot.second) < stoneHutRange;
        }));
    }
}

TEST_P(LevelRules, WavesBringThePlannedHerdsOnEveryPath) {
    std::vector<int> entriesPerWave;
    std::set<int> species;
    std::set<int> pathsUsed;
    int largestFrame = 0;
    for (const Wave& wave : table().waves) {
        entriesPerWave.push_back(static_cast<int>(wave.size()));
        // Leaves out the end marker, which comes later than the last dinosaur.
        largestFrame = std::max(largestFrame, lastDinosaurFrame(wave));
        for (const WaveEntry& entry : dinosaursOf(wave)) {
            species.insert(entry.species);
            pathsUsed.insert(entry.path);
        }
    }
    EXPECT_EQ(entriesPerWave, wavePlan().entriesPerWave);
    EXPECT_EQ(asRanges(species), wavePlan().species);
    EXPECT_EQ(largestFrame, wavePlan().largestFrame);
    // As many different path numbers as there are paths, each between 1 and that count, means that
    // no path goes unused.
    EXPECT_EQ(pathsUsed.size(), paths().size());
    EXPECT_THAT(pathsUsed, Each(AllOf(Ge(1), Le(std::ssize(paths())))));
}

TEST_P(LevelRules, OneEndMarkerClosesTheLastWave) {
    const Wave& last = table().waves.back();
    // Compares addresses and not contents, so that exactly the last wave is expected to hold one
    // marker and the others none.
    for (const Wave& wave : table().waves) EXPECT_EQ(wave.size() - dinosaursOf(wave).size(), &wave == &last ? 1 : 0);
    // The marker must also be the last entry in the list, at its planned frame and on path 1.
    EXPECT_EQ(last.back(), (WaveEntry{WaveEntry::endMarker, wavePlan().endMarkerFrame, 1}));
    EXPECT_EQ(lastDinosaurFrame(last), wavePlan().lastDinosaurFrame);
}

TEST_P(LevelRules, AWaveOpensPromptlyAndIsOutBeforeItsCountdownEnds) {
    constexpr int framesPerSecond = 60;
    // The countdowns stand between waves, so there is normally one fewer than there are waves. The
    // count is asserted because the loop below uses the wave's index to read them.
    const auto& [countdown, waves] = table();
    // Level 24 counts down once more after its last wave.
    ASSERT_EQ(countdown.size(), waves.size() - (GetParam() == 24 ? 0 : 1));
    EXPECT_THAT(countdown, Each(AllOf(Ge(20), Le(100))));
    for (std::size_t i = 0; i < waves.size(); ++i) {
        SCOPED_TRACE("wave " + std::to_string(i + 1));
        // The ninth waves of levels 24 and 25 open at frame 10 with a boss, where other waves open
        // at frame 50.
        const bool bossHurries = GetParam() >= 24 && i + 1 == 9;
        EXPECT_EQ(std::ranges::min(waves[i], {}, &WaveEntry::frame).frame, bossHurries ? 10 : 50);
        // The last wave is let through first, which also keeps the index inside `countdown`.
        // Countdowns are in seconds: one of 20 lasts 1200 frames, so the wave's last dinosaur must
        // come before frame 1200.
        EXPECT_TRUE(i + 1 == waves.size() || lastDinosaurFrame(waves[i]) < countdown[i] * framesPerSecond);
    }
}

// Range leaves out its upper end, hence the added 1. The tests are named after the level's number.
INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelRules, testing::Range(1, levelCount + 1), testing::PrintToStringParamName());

TEST(CampaignRules, EachSpeciesIsFirstMetInItsLevelAndWave) {
    using LevelAndWave = std::pair<int, int>;
    // Species n stands at place n - 1, so the fifteenth entry says that species 15 first comes in
    // level 10, wave 8.
    const std::vector<LevelAndWave> plannedBySpecies = {
        {1, 1},  {1, 3},  {1, 5},  {3, 3},  {4, 2},  {7, 2},  {8, 3},   {9, 2},   {11, 3},  {11, 5}, {12, 3}, {13, 2},
        {13, 7}, {15, 3}, {10, 8}, {16, 4}, {17, 4}, {18, 7}, {15, 11}, {20, 11}, {25, 10}, {7, 2},  {7, 3},  {16, 2}};
    std::vector<LevelAndWave> firstMet(plannedBySpecies.size());
    forEveryDinosaur([&](int level, int wave, const WaveEntry& entry) {
        // `at` throws for a species outside the planned list, so an unplanned one fails the test
        // instead of writing past the end.
        LevelAndWave& first = firstMet.at(entry.species - 1);
        // The pair {0, 0} means not met yet, which is free for this because levels and waves count
        // from 1. The first visit is the earliest because the campaign is visited in order.
        if (first == LevelAndWave{}) first = {level, wave};
    });
    EXPECT_EQ(firstMet, plannedBySpecies);
}

TEST(CampaignRules, BossesComeOnlyToLeadTheirWaves) {
    const std::set<int> bosses = {15, 19, 20, 21};
    // Level, wave, species, frame and path.
    using Appearance = std::array<int, 5>;
    // Has to follow the order of the campaign, and within a wave the order of its entries, because
    // the lists are compared place by place. The bosses come at their wave's opening frame, 50 or
    // 10, except the second one in level 24, which follows at frame 210 on path 2.
    const std::vector<Appearance> planned = {{10, 8, 15, 50, 1}, {15, 11, 19, 50, 1}, {20, 11, 20, 50, 1},
                                             {24, 9, 15, 10, 1}, {24, 9, 15, 210, 2}, {25, 8, 19, 50, 1},
                                             {25, 9, 20, 10, 1}, {25, 10, 21, 50, 1}};
    std::vector<Appearance> found;
    forEveryDinosaur([&](int level, int wave, const WaveEntry& entry) {
        // Collects each appearance of a boss, so that one added to another wave fails the
        // comparison just as one taken away does.
        if (bosses.contains(entry.species)) found.push_back({level, wave, entry.species, entry.frame, entry.path});
    });
    EXPECT_EQ(found, planned);
}

}  // namespace
