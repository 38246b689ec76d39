/*
 * Follows the game between its screens: the intro, the curtain of teeth that hides a change, the
 * atlases kept afterwards, and the trip to the background and back. changeScreen starts a change,
 * and the tests then step frames and look at Gamevars.loading, the pictures, the music and the
 * backend. Exact frame counts work because the curtain moves by frames, even while the game is
 * paused.
 */
#include "core/LoadPage.h"
#include "hud/Tutorial.h"
#include "support/TestGame.h"

using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

Point placeOf(std::string_view picture) { return Scene::capture().picture(picture)->at; }

std::vector<std::string> loadedImages(const TestGame& game) {
    std::vector<std::string> names;
    for (const auto& [id, image] : game.backend.images) names.push_back(image.file.stem());
    return names;
}

TEST(ScreenFlow, TheIntroPlaysItsLogosAndHandsOverToTheTitle) {
    TestGame game;
    ASSERT_TRUE(game.framesUntil([] { return TestGame::shows("quillfen_logo"); }, 5));
    // The two logos mirror each other about (384, 250): at frame 17 they stand at x 350 and 418,
    // and 350 + 418 = 2 * 384. By frame 159 both have left the screen, one above and one below.
    const struct {
        int frame;
        Point first, second;
    } timeline[] = {{0, {-500, 150}, {1268, 350}},
                    {17, {350, 150}, {418, 350}},
                    {120, {384, 150}, {384, 350}},
                    {125, {384, 200}, {384, 300}},
                    {159, {384, -2605}, {384, 3105}}};
    for (int now = 0; const auto& [frame, first, second] : timeline) {
        // Steps just the difference from the frame checked last: 17, then 120 - 17 = 103.
        game.frames(frame - std::exchange(now, frame));
        EXPECT_EQ(placeOf("quillfen_logo"), first) << frame;
        EXPECT_EQ(placeOf("ottermere_logo"), second) << frame;
    }
    EXPECT_FALSE(LoadPage::anyShowing());
    game.frames();
    EXPECT_TRUE(LoadPage::anyShowing());

    game.await(GameMode::menu);
    EXPECT_THAT(game.sounds(), ElementsAre("_swoosh", "_swoosh", "_bite", "shop_new_sfx", "_swoosh"));
    EXPECT_THAT(loadedImages(game), UnorderedElementsAre("atlas_loadpage", "atlas_menu", "atlas_font"));
}

TEST(ScreenFlow, TheCurtainShutsInTenFramesAndOpensThirtyNineAfterTheBuildWhateverThePause) {
    TestGame game(GameMode::menu);
    game.deactivate();
    changeScreen(GameMode::shop);
    EXPECT_FALSE(Gamevars.bgm_menu.playing());
    game.frames(9);
    EXPECT_FALSE(Gamevars.loading);
    game.frames();
    EXPECT_TRUE(Gamevars.loading && TestGame::shows("text loading"));

    const Scene shut = Scene::capture();
    const Rect upper = shut.picture("dino teeth_1")->box;
    const Rect lower = shut.picture("dino teeth_2")->box;
    // The upper jaw must reach down to the lower one's top edge and the lower one to the bottom at
    // 512, so that no strip stays open.
    EXPECT_TRUE(upper.contains(Rect{0, 0, 768, lower.y}) && lower.contains(Rect{0, lower.y, 768, 512 - lower.y}));

    game.framesUntil([] { return !Gamevars.loading; }, 10);
    EXPECT_TRUE(Gamevars.bgm_levelselect.playing());
    game.frames(28);
    EXPECT_EQ(placeOf("dino teeth_1").y, 149.5);
    game.frames(9);
    EXPECT_TRUE(LoadPage::anyShowing());
    game.frames();
    EXPECT_FALSE(LoadPage::anyShowing());
}

TEST(ScreenFlow, AScreenChangeKeepsOnlyTheNewAtlasesAndWhatWasSaved) {
    TestGame game(3);
    // Set but not saved, so it is gone once the next level has opened.
    Gamevars.rating(1) = 5;
    game.openLevel(8);
    EXPECT_EQ(Gamevars.rating(1), 0);
    EXPECT_THAT(loadedImages(game),
                UnorderedElementsAre("atlas_loadpage", "atlas_map_8", "atlas_dino", "atlas_other", "atlas_font"));
}

TEST(ScreenFlow, CurtainsAtAnyDistanceFromEachOtherGiveALevelOneTutorial) {
    TestGame game(1);
    // A change takes some 50 frames from shutting to opening, so gaps of up to 59 let the second
    // one begin in any phase of the first.
    for (int gap = 0; gap < 60; ++gap) {
        changeScreen(GameMode::game);
        game.frames(gap);
        changeScreen(GameMode::game);
        game.await(GameMode::game);
        ASSERT_EQ(TestGame::all<Tutorial>().size(), 1U) << gap;
    }
}

TEST(ScreenFlow, GoingToTheBackgroundSilencesAndPausesAndComingBackOnlyRestoresTheSound) {
    TestGame game(4);
    game.tap("button_sound_1");
    game.frames();
    EXPECT_EQ(game.backend.masterVolume, 0);
    EXPECT_TRUE(TestGame::shows("button_sound_0"));

    game.deactivate();
    game.activate();
    game.frames();
    // The sound comes back on even though it had been switched off by its button, while the pause
    // stays.
    EXPECT_EQ(game.backend.masterVolume, 1);
    EXPECT_THAT(TestGame::pictures(), testing::AllOf(Contains("button_sound_1"), Contains("pause board")));
    game.deactivate();
    EXPECT_EQ(game.backend.masterVolume, 0);
}

}  // namespace
