/*
 * Opens every level in turn and compares its map, slots, gates, coins, lives and skills with fixed
 * figures, then checks how many library buildings the highest open level unlocks.
 */
#include "data/LevelFile.h"
#include "support/TestGame.h"

namespace {

int countSet(const auto& flags) { return static_cast<int>(std::ranges::count(flags.values, true)); }

TEST(LevelSetup, EveryLevelOpensWithItsMapSlotsGatesCoinsAndSkills) {
    constexpr int coins[] = {400,  350,  350,  600,  400,  700,  900,  1100, 800,  1600, 1800, 2000, 2200,
                             2500, 2600, 2200, 3600, 2500, 2800, 2500, 1200, 3600, 2600, 3800, 2900};
    TestGame game(GameMode::menu);
    for (int level = 1; level <= levelCount; ++level) {
        SCOPED_TRACE(level);
        // Leftovers as from a level already played: opening the next one must bring the lives back
        // to 5 and end the cooldown.
        Gamevars.playerlife = 2;
        Gamevars.attacked_active[Skill::lightning] = true;
        game.openLevel(level);

        EXPECT_EQ(Scene::capture().picture(levelKey(level))->box, field);
        EXPECT_TRUE(TestGame::showsText(std::to_string(coins[level - 1])) && TestGame::showsText("x 5"));
        // Each comparison adds 1 when it holds, so level 7 gives 1 + 1 + 1 + 0 = 3 skills.
        EXPECT_EQ(countSet(Gamevars.activeskill_avail), (level >= 2) + (level >= 3) + (level >= 6) + (level >= 8));
        EXPECT_EQ(countSet(Gamevars.attacked_active), 0);
        EXPECT_EQ(Functions.world->ofType(EntityType::gate).size(), level == 17 || level == 24 ? 2U : 1U);
        EXPECT_EQ(Functions.world->ofType(EntityType::selecttower).size(), 31U);
        EXPECT_EQ(Gamevars.earthquake_holder, LevelFile::of(level).earthquakes);

        // A finger on each tile of the file selects the slot of that number, and one on the bare map clears it.
        for (int number = 0; const Point tile : LevelFile::of(level).slots) {
            game.tap(tile + Point{32, 26});
            EXPECT_EQ(Gamevars.slotname, "slot" + std::to_string(++number));
            game.tap(Point{300, 1});
            EXPECT_EQ(Gamevars.slotname, "");
        }
    }
}

TEST(LevelSetup, TheMapUnlocksTheLibraryByTheHighestOpenLevel) {
    // Pairs of levelnow and the number of buildings then open. The number grows in steps, so 2 and
    // 5 both give 9, and reaches the full 27 at 9.
    for (const auto& [levelnow, unlocked] : {std::pair{1, 3}, {2, 9}, {5, 9}, {6, 12}, {7, 12}, {8, 24}, {9, 27}}) {
        Progress progress;
        progress.levelnow = levelnow;
        const TestGame game(1, progress);
        EXPECT_EQ(countSet(game.saved().info_tower), unlocked) << levelnow;
    }
}

}  // namespace
