/*
 * Checks the level selection: which page and stage it opens on, how stages look, and what the
 * arrows, stages and buttons do. The tests start from a prepared Progress, tap fixed places and
 * compare the places of pictures, the texts and the sounds. A tap that must do nothing is mostly
 * recognised by its missing sound.
 */
#include "support/Looks.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr Point previousArrow{178, 225}, nextArrow{603, 225}, framedMap{394, 200}, playButton{384, 430};

// The five stages of a page stand in a row, 60 px apart, from x 265 to x 505.
Point stage(int number) { return {205.0 + 60 * number, 369}; }

Progress openUpTo(int level) {
    Progress progress;
    progress.levelnow = level;
    return progress;
}

TEST(LevelSelect, OpensOnTheHighestOpenLevel) {
    struct Case {
        int levelnow, chosen, stage;
        const char *name, *map, *nextMap;
    };
    // A page holds five levels, so level 18 is stage 3 of the fourth page: 18 - 15 = 3. A levelnow
    // of 26 is past the last level, and the choice then falls back to level 1.
    for (const Case& expected : {Case{1, 1, 1, "green meadow", "frame_level_1", "frame_level_2_locked"},
                                 Case{10, 10, 5, "ancient desert", "frame_level_2", "frame_level_3_locked"},
                                 Case{11, 11, 1, "magma valley", "frame_level_3", "frame_level_4_locked"},
                                 Case{18, 18, 3, "snow valley", "frame_level_4", "frame_level_5_locked"},
                                 Case{25, 25, 5, "dark forest", "frame_level_5", "new_level"},
                                 Case{26, 1, 1, "green meadow", "frame_level_1", "frame_level_2"}}) {
        SCOPED_TRACE(expected.levelnow);
        TestGame game(GameMode::levelselect, openUpTo(expected.levelnow));
        EXPECT_EQ(Gamevars.gamelevel, expected.chosen);
        EXPECT_THAT(placesOf("buah_nilai_chosen"), ElementsAre(stage(expected.stage)));
        EXPECT_TRUE(game.shows(expected.name) && game.shows(expected.map) && game.shows("button_play_out"));

        game.tap(nextArrow);
        // The play button goes with the tap itself, while the new map takes another frame to show.
        EXPECT_FALSE(game.shows("button_play_out"));
        game.frames();
        EXPECT_TRUE(game.shows(expected.nextMap));
        EXPECT_FALSE(game.shows("level board"));
    }
}

TEST(LevelSelect, ShowsEachStagesStateAndTheChosenOnesRating) {
    Progress progress = openUpTo(8);
    progress.rating(6) = 5;
    progress.rating(7) = 3;
    TestGame game(GameMode::levelselect, progress);
    // Level 6 has no number here because its perfect fruit stands in its place; the number shows
    // once that stage is chosen, as in the last step. Levels 9 and 10 are locked but numbered.
    EXPECT_THAT(game.texts(), ElementsAre("7", "8", "level 8", "9", "10"));
    EXPECT_THAT(placesOf("buah_nilai_perfect"), ElementsAre(stage(1)));
    EXPECT_THAT(placesOf("buah_nilai_locked"), ElementsAre(stage(4), stage(5)));
    EXPECT_THAT(placesOf("buah_kecil_off"), SizeIs(5));

    game.tap(stage(4));
    game.frames();
    EXPECT_EQ(Gamevars.gamelevel, 8);
    EXPECT_THAT(game.sounds(), IsEmpty());

    game.tap(stage(2));
    game.frames();
    EXPECT_THAT(game.sounds(), ElementsAre("_btn"));
    EXPECT_THAT(placesOf("buah_kecil_on"), ElementsAre(Point{277, 319}, Point{301, 319}, Point{325, 319}));

    game.tap(stage(1));
    game.frames(2);
    EXPECT_THAT(game.texts(), ElementsAre("6", "level 6", "7", "8", "9", "10"));
    EXPECT_THAT(placesOf("buah_kecil_on"), SizeIs(5));
}

TEST(LevelSelect, PagesEndAtTheFirstWorldAndAtAClosingPageThatStartsNothing) {
    TestGame game(GameMode::levelselect, openUpTo(26));
    game.tap(previousArrow);
    EXPECT_THAT(game.sounds(), IsEmpty());
    EXPECT_THAT(placesOf("arah_button_off"), ElementsAre(previousArrow));
    EXPECT_EQ(Gamevars.gamelevel, 1);

    // Four turns lead to the fifth world and one more to the closing page, which makes five
    // sounds; the last two taps find the arrow off and stay silent.
    for (int tap = 0; tap < 7; ++tap) game.tap(nextArrow);
    EXPECT_THAT(game.sounds(), SizeIs(5));
    EXPECT_THAT(placesOf("arah_button_off"), ElementsAre(nextArrow));

    // With every level won, the page is still there after a visit to another screen.
    game.open(GameMode::shop);
    game.open(GameMode::levelselect);
    EXPECT_TRUE(game.shows("new_level2"));
    EXPECT_THAT(game.texts(), IsEmpty());
    for (const Point start : {stage(1), framedMap, playButton}) game.tap(start);
    EXPECT_EQ(Gamevars.gamemode, GameMode::levelselect);
}

TEST(LevelSelect, StartsTheChosenLevelOnceAndKeepsTheChoiceWhileTheCurtainCloses) {
    for (const Point start : {stage(2), framedMap, playButton}) {
        // The second tap comes while the curtain closes. It may repeat the start, turn the page or
        // choose level 6, and none of these may have an effect.
        for (const Point late : {start, previousArrow, nextArrow, stage(1)}) {
            SCOPED_TRACE(testing::PrintToString(std::pair(start, late)));
            TestGame game(GameMode::levelselect, openUpTo(7));
            game.tap(start);
            game.tap(late);
            EXPECT_THAT(game.sounds(), ElementsAre("_btn"));
            game.await(GameMode::game);
            EXPECT_EQ(Gamevars.gamelevel, 7);
            // Level 7 is on the second page, for which changemap is 1, so neither arrow has turned
            // the page behind the curtain.
            EXPECT_EQ(Gamevars.changemap, 1);
        }
    }
}

TEST(LevelSelect, APageTurnInTheSameFrameLeavesThePlayButtonNothingToStart) {
    TestGame game(GameMode::levelselect);
    // No frame is run between the press and the release of the arrow, so the tap on the play
    // button follows before the new page has had a frame of its own.
    game.press(nextArrow);
    game.release(nextArrow);
    game.tap(playButton);
    EXPECT_EQ(Gamevars.changemap, 1);
    EXPECT_EQ(Gamevars.gamemode, GameMode::levelselect);
}

TEST(LevelSelect, ItsButtonsLeadOnWhereverTheyAreReleased) {
    for (const auto& [button, screen] :
         {std::pair{Point{220, 26}, GameMode::menu}, {{597, 422}, GameMode::shop}, {{182, 422}, GameMode::library}}) {
        TestGame game(GameMode::levelselect);
        game.press(button);
        game.frames();
        EXPECT_EQ(Gamevars.gamemode, GameMode::levelselect);
        // This place is far from all three buttons, so the press alone decides where to go and the
        // release only sets it off.
        game.release({740, 250});
        game.frames();
        EXPECT_EQ(Gamevars.gamemode, screen);
    }
}

TEST(LevelSelect, TheShopsBadgeShowsWhileTheNextLevelOfSomethingIsAffordable) {
    for (const auto& [berries, shown] : {std::pair{11, false}, {12, true}}) {
        // Of what costs less than 12 berries, everything is bought.
        Progress progress = withBerries(68 + berries);
        // 68 berries count as spent, which leaves 11 or 12. The cheapest upgrade still to be had
        // costs 12, so a single berry decides whether the badge shows.
        progress.resetlife = 68;
        progress.upgradetower1damage = progress.upgradetower1effect = 30;
        progress.upgradetower2damage = progress.upgradetower3speed = 30;
        progress.upgradetower2range = 20;
        progress.upgradepasif1speed = progress.upgradepasif2damage = progress.upgradepasif3range = 10;
        progress.upgradeskill1 = 250;
        TestGame game(GameMode::levelselect, progress);
        EXPECT_EQ(game.shows("upgrades available"), shown);
        EXPECT_EQ(game.shows("start new wave2"), shown);
    }
}

}  // namespace
