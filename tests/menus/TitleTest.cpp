/*
 * Drives the title and the story screen frame by frame and checks what they show, play and save.
 * Each test sends taps or back presses through TestGame, then reads the mode from Gamevars and the
 * pictures through Looks. The frame counts are exact, so a frame added early in a test shifts what
 * is expected later. A call of sounds() also empties the list, so the next one tells only what has
 * played since.
 */
#include "core/LoadPage.h"
#include "support/Looks.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The title's entrance ends in this frame, with the first roar: 29 + 35 + 1 + 1 in the first test.
constexpr int entranceFrames = 66;
constexpr Point middle{384, 256};

// Leaves the game in the title's first frame, with the curtain still shut.
void rebuildTitle(TestGame& game) {
    changeScreen(GameMode::menu);
    // Loading must be seen to start, since a wait for its end alone could succeed at once.
    ASSERT_TRUE(game.framesUntil([] { return Gamevars.loading; }, 100));
    ASSERT_TRUE(game.framesUntil([] { return !Gamevars.loading; }, 100));
    game.sounds();
}

TEST(Title, EntersAndThenBobsAndRoars) {
    TestGame game(GameMode::menu);
    rebuildTitle(game);
    game.frames(29);
    EXPECT_THAT(placesOf("cover2"), ElementsAre(Point{1050, 220}));
    game.frames(35);
    EXPECT_EQ(transformOf("judul cover").scaleX, 1.3);
    EXPECT_FALSE(game.shows("tap to play"));
    game.sounds();

    game.frames();
    EXPECT_THAT(game.sounds(), ElementsAre("_boom"));
    EXPECT_THAT(placesOf("cover2"), ElementsAre(Point{690, 220}));
    EXPECT_THAT(placesOf("cover3"), ElementsAre(Point{685, 460}));
    EXPECT_THAT(placesOf("cover4"), ElementsAre(Point{125, 400}));
    EXPECT_EQ(transformOf("judul cover").alpha, 1);

    game.frames();
    EXPECT_THAT(game.sounds(), ElementsAre("_title_roar"));
    game.frames(29);
    EXPECT_NEAR(transformOf("cover2").y, 214, 1e-6);
    EXPECT_NEAR(transformOf("cover4").y, 409, 1e-6);
    EXPECT_EQ(transformOf("tap to play").alpha, 0.8);
    // The second roar comes 29 + 1170 + 1 = 1200 frames after the first, and not a frame sooner.
    game.frames(1170);
    EXPECT_NEAR(transformOf("cover2").y, 220, 1e-6);
    EXPECT_THAT(game.sounds(), IsEmpty());
    game.frames();
    EXPECT_THAT(game.sounds(), ElementsAre("_title_roar"));
}

TEST(Title, LeadsToTheStoryOnceAndOnlyAfterItsEntrance) {
    TestGame game(GameMode::menu);
    game.tap(middle);
    EXPECT_EQ(Gamevars.gamemode, GameMode::menu);

    game.frames(entranceFrames);
    game.tap(middle);
    EXPECT_TRUE(game.saved().story_showed);
    // A second tap under the closing curtain must not skip the story that the first has just marked as seen.
    game.tap(middle);
    game.await(GameMode::story);

    // The story is saved as seen by now, so the same tap leads straight to the level select.
    game.open(GameMode::menu);
    game.frames(entranceFrames);
    game.tap(middle);
    EXPECT_EQ(Gamevars.gamemode, GameMode::levelselect);
}

TEST(Title, TheBackKeyOffersToQuit) {
    TestGame game(GameMode::menu);
    rebuildTitle(game);
    game.back();
    // The back press came before the entrance had played, yet it is kept until frame 66.
    game.frames(entranceFrames - 1);
    EXPECT_FALSE(game.shows("QUIT board"));
    game.frames();
    EXPECT_TRUE(game.shows("QUIT board"));

    // While the board is open, a tap elsewhere must not start the game.
    game.tap({100, 400});
    EXPECT_EQ(Gamevars.gamemode, GameMode::menu);
    game.tap("button_no_2");
    EXPECT_FALSE(game.shows("QUIT board"));

    // Back opens and shuts the board in turn, so three presses leave it open for the press that
    // exits.
    for (const bool open : {true, false, true}) {
        game.back();
        game.frames();
        EXPECT_EQ(game.shows("QUIT board"), open);
    }
    EXPECT_FALSE(game.backend.lifecycle.exiting);
    game.press({384, 315});
    game.frames();
    EXPECT_TRUE(game.backend.lifecycle.exiting);
}

TEST(Story, FadesOnAtEachTapButNotDuringAFade) {
    TestGame game(GameMode::story);
    for (const std::string picture : {"story_1", "story_2", "story_3"}) {
        EXPECT_EQ(transformOf(picture).alpha, 1);
        game.tap(middle);
        game.tap(middle);
        EXPECT_THAT(game.sounds(), ElementsAre("_btn", "_btn"));
        // The second tap clicks too, but it neither restarts this fade nor starts the next
        // picture's.
        EXPECT_NEAR(transformOf(picture).alpha, 0.7, 1e-6);
        game.frames(7);
        EXPECT_EQ(transformOf(picture).alpha, 0);
    }
    EXPECT_EQ(Gamevars.gamemode, GameMode::story);
    game.tap(middle);
    EXPECT_EQ(Gamevars.gamemode, GameMode::levelselect);
    // The screen has already been left, so this tap adds no second click.
    game.tap(middle);
    EXPECT_THAT(game.sounds(), ElementsAre("_btn"));
}

TEST(Story, LeavesABackPressForTheLevelSelect) {
    TestGame game(GameMode::story);
    game.back();
    // Three taps fade the pictures and the fourth leaves. The ten frames before each let the last
    // fade end, or the tap would be lost.
    for (int tap = 0; tap < 4; ++tap) {
        game.frames(10);
        EXPECT_EQ(Gamevars.gamemode, GameMode::story);
        game.tap(middle);
    }
    EXPECT_NO_THROW(game.await(GameMode::menu));
}

}  // namespace
