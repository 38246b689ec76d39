/*
 * Checks how progress is written to a record of keys and values, read back, and kept when a save
 * fails. One test goes through a LocalStore in memory, while the others start a game on a
 * temporary folder and compare the global Gamevars or the saved record with what they expect.
 */
#include <fstream>

#include "support/TestGame.h"

namespace {

TEST(Progress, TheRecordHasItsKeysAndTypesAndRestoresEveryField) {
    Progress progress;
    progress.levelnow = 26;
    // The keys number the levels in groups of five, so level 8 is the third of the second group
    // and is stored as lifelevel2_3.
    progress.rating(8) = 4;
    progress.resetlife = 4;
    progress.upgradeskill1 = 250;
    progress.spawn_dino[SpeciesKey::raptorking] = true;
    progress.info_tower[TowerKey::arrow_hut] = false;
    progress.info_tower[TowerKey::tnt_tower] = true;
    LocalStore store;
    progress.writeTo(store);

    EXPECT_EQ(store.data.size(), 122U);
    const std::map<std::string, LocalStore::Value> expected{
        {"levelnow", 26.0},       {"lifelevel2_3", 4.0},           {"resetlife", 4.0},
        {"upgradeskill1", 250.0}, {"spawn_dino_raptorking", true}, {"info_dino_triceratops", false},
        {"story_showed", false},  {"info_tower_tnt_tower", true},  {"info_tower_corrupt_armor", false}};
    EXPECT_THAT(store.data, testing::IsSupersetOf(expected));

    Progress restored;
    restored.readFrom(store);
    EXPECT_EQ(restored, progress);
}

TEST(Progress, ValuesThatTheGameCouldNotHaveWrittenArePassedOverAndTheRestLoad) {
    // Values of the wrong kind or above the highest, and then below the lowest.
    const char* const records[] = {
        R"({
        "levelnow": 27, "lifelevel1_1": 3, "lifelevel1_2": 6, "lifelevel1_3": -1, "lifelevel1_4": 2.5,
        "lifelevel1_5": "5", "lifelevel2_1": true, "lifelevel2_2": 1e300, "resetlife": 4, "upgradeskill1": 249,
        "upgradepasif1speed": 30, "story_showed": 1, "info_tower_fire_hut": null, "spawn_dino_raptor": true})",
        R"({"levelnow": 0, "lifelevel1_1": 3, "resetlife": -1, "upgradepasif1speed": 30, "spawn_dino_raptor": true})"};
    // Both records hold these same three good values; a field whose value is passed over keeps its
    // default.
    Progress expected;
    expected.rating(1) = 3;
    expected.upgradepasif1speed = 30;
    expected.spawn_dino[SpeciesKey::raptor] = true;

    for (const char* record : records) {
        const TemporaryFolder folder;
        // The unnamed stream closes at the end of this statement, so the record is complete on
        // disk before the game opens it.
        std::ofstream(folder.path / "BramblewickMobileTestv1.0.json") << record;
        TestGame game({.saveFolder = folder.path});
        game.await(GameMode::menu);
        EXPECT_EQ(static_cast<const Progress&>(Gamevars), expected) << record;
    }
}

TEST(Progress, AFailedSaveKeepsTheRunsProgressAndTheNextSaveWritesIt) {
    const TemporaryFolder folder;
    TestGame game({.saveFolder = folder.path});
    game.await(GameMode::menu);
    // The record is written to this name first, and then renamed.
    const std::filesystem::path obstacle = folder.path / "BramblewickMobileTestv1.0.json.tmp";
    // A directory of that name keeps the file from being opened for writing, so the save fails.
    std::filesystem::create_directory(obstacle);

    testing::internal::CaptureStderr();
    Gamevars.levelnow = 7;
    Gamevars.save();
    game.open(GameMode::levelselect);
    EXPECT_EQ(Gamevars.levelnow, 7);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::StartsWith("Could not save"));
    EXPECT_EQ(game.saved().levelnow, 1);

    std::filesystem::remove(obstacle);
    // levelnow is not set again, so the 7 that gets written is the one that outlasted the failed
    // save.
    Gamevars.save();
    EXPECT_EQ(game.saved().levelnow, 7);
}

}  // namespace
