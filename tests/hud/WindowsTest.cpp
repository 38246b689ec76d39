/*
 * Works the tutorial, pause, win and lose windows as a player would, with taps, held presses and
 * the back key. After each action the tests run some frames and read the result from the drawn
 * pictures and texts, from Gamevars or from the saved progress. Several hold a press while a
 * window opens or count frames to the exact one in which something ends, so the order and number
 * of frames matter.
 */
#include "drive/Hand.h"
#include "hud/Window_lose.h"
#include "support/TestGame.h"
#include "support/Towers.h"
#include "towers/attack/AttackTower.h"

using testing::IsEmpty;

namespace {

constexpr Point pauseButton{92, 30};
constexpr Point besideTheWindow{20, 256};

// Gives the first page picture on screen, or an empty string when no page is open. tutorial_12
// shares the prefix but does not count as a page.
std::string tutorialPage() {
    for (const std::string& name : TestGame::pictures()) {
        if (name.starts_with("tutorial_") && name != "tutorial_12") return name;
    }
    return "";
}

TEST(Tutorial, EachLevelShowsItsPagesWhichTheButtonTheBackdropAndTheBackKeyAllTurn) {
    const std::map<int, std::vector<std::string>> lessons{{1, {"tutorial_1", "tutorial_2"}},
                                                          {2, {"tutorial_3", "tutorial_11"}},
                                                          {3, {"tutorial_5"}},
                                                          {4, {}},
                                                          {6, {"tutorial_7", "tutorial_8"}},
                                                          {7, {"tutorial_fire"}},
                                                          {8, {"tutorial_9", "tutorial_6"}},
                                                          {9, {"tutorial_10"}}};
    TestGame game(GameMode::menu);
    const std::function<void()> ways[] = {[&] { game.tap("button_ok_1"); }, [&] { game.tap(besideTheWindow); },
                                          [&] { game.back(); }};
    // The turn count runs on from level to level, so the three ways take turns over the 11 pages
    // and each is used at least three times.
    for (int turn = 0; const auto& [level, expected] : lessons) {
        Gamevars.gamelevel = level;
        game.open(GameMode::game);
        std::vector<std::string> pages;
        // No lesson has more than two pages, so the limit of three ends the loop when a page will
        // not turn, and the comparison below then fails instead of the test hanging.
        for (game.frames(6); Gamevars.gamestatus == GameStatus::tutorial && pages.size() < 3; game.frames(7)) {
            pages.push_back(tutorialPage());
            // Neither a tap on the window itself nor one on the pause button under it may turn the
            // page.
            game.tap(field.centre());
            game.tap(pauseButton);
            EXPECT_EQ(tutorialPage(), pages.back());
            ways[turn++ % std::size(ways)]();
        }
        EXPECT_EQ(pages, expected) << level;
        EXPECT_FALSE(Gamevars.gamepause);
    }
}

TEST(Tutorial, TheSecondWaveBringsTheLightningAndAHeldPauseButtonDoesNotRunTheLevelUnderIt) {
    TestGame game(1);
    Hand(game).callWave();
    // The first call brings neither.
    EXPECT_EQ(tutorialPage(), "");
    EXPECT_FALSE(Gamevars.activeskill_avail[Skill::lightning]);
    game.frames(20 * 60 + 55);
    // The press begins while the level still runs, and the tutorial opens before it is released.
    // The release must then neither act on the pause button nor let the level run on under the
    // page.
    game.press(pauseButton);
    game.frames(20);
    EXPECT_EQ(tutorialPage(), "tutorial_4");
    EXPECT_TRUE(Gamevars.activeskill_avail[Skill::lightning]);
    game.release(pauseButton);
    game.frames();
    EXPECT_TRUE(Gamevars.gamepause);
}

TEST(Pause, EveryWayInAndOutWorks) {
    TestGame game(4);
    const std::function<void()> in[] = {[&] { game.tap(pauseButton); }, [&] { game.back(); }};
    const std::function<void()> out[] = {[&] { game.tap("button_resume_2"); }, [&] { game.tap(besideTheWindow); },
                                         [&] { game.back(); },
                                         [&] {
                                             // From the backdrop onto the button, which must not spoil the next pause.
                                             game.press(besideTheWindow);
                                             game.release({384, 237});
                                         }};
    for (const auto& pause : in) {
        for (const auto& resume : out) {
            pause();
            game.frames(2);
            ASSERT_TRUE(Gamevars.gamepause && TestGame::shows("pause board"));
            resume();
            game.frames(2);
            ASSERT_FALSE(Gamevars.gamepause || TestGame::shows("pause board"));
        }
    }
    // In the loops, the drag from the backdrop to the button is followed by the back key or by the
    // end, never by a tap on the pause button, so that pair is tried here.
    game.back();
    game.frames(2);
    out[3]();
    game.frames(2);
    game.tap(pauseButton);
    EXPECT_TRUE(Gamevars.gamepause);
}

TEST(Pause, RestartBuildsTheLevelAfreshAndQuitLeavesIt) {
    TestGame game(4);
    Hand hand(game);
    hand.buy(*TestGame::all<Tower_slot>().front(), TowerKey::arrow_hut);
    hand.callWave();
    game.frames(200);
    game.tap(pauseButton);
    game.tap("button_restart_2");
    game.await(GameMode::game);
    // The hut had cost coins and the wave had been called, so 600 coins and wave 0 show that both
    // were undone.
    EXPECT_THAT(TestGame::texts(), testing::IsSupersetOf({"600", "0 "}));
    EXPECT_THAT(Gamevars.dino_holder, IsEmpty());
    EXPECT_THAT(Gamevars.tower_holder, IsEmpty());

    game.tap(pauseButton);
    game.tap("button_quit_2");
    game.await(GameMode::levelselect);
}

TEST(Pause, HoldsASkillsCooldownATowersStunAndTheCountToTheWin) {
    // Each starts what is to last so many unpaused frames, and gives the way to tell that it still does.
    const struct {
        const char* what;
        int frames;
        // The table is built before there is a game, so start is called later, inside the fresh
        // one; it sets the clock going and returns the check to ask afterwards.
        std::function<std::function<bool()>()> start;
    } clocks[] = {
        {"cooldown", 2000,
         [] {
             Gamevars.attacked_active[Skill::entrapment] = true;
             return [] { return Gamevars.attacked_active[Skill::entrapment]; };
         }},
        {"stun", 180,
         [] {
             AttackTower& tower = placeBuilding<AttackTower>(TowerKey::arrow_hut, {380, 330});
             tower.requestStun();
             return [&tower] { return tower.stuntower; };
         }},
        {"count to the win", 150,
         [] {
             Gamevars.overlays->watchForWin();
             return [] { return Gamevars.gamestatus != GameStatus::win; };
         }},
    };
    for (const auto& [what, frames, start] : clocks) {
        SCOPED_TRACE(what);
        TestGame game(8);
        const std::function<bool()> lasts = start();
        game.frames(frames / 2);
        // Longer than the whole of it, so that one that counts on in a pause is over by its end.
        Gamevars.gamepause = true;
        game.frames(frames);
        Gamevars.gamepause = false;
        // For the stun this makes 90 frames before the pause and 89 after it, 179 of 180, so it
        // must still last; the next frame ends it. The 180 paused frames may not count.
        game.frames(frames - frames / 2 - 1);
        EXPECT_TRUE(lasts());
        game.frames();
        EXPECT_FALSE(lasts());
    }
}

TEST(Win, TheWindowLightsAFruitForEachLifeAndTheBetterRatingIsSavedAtOnce) {
    // The first case wins the newest open level, 4, and opens level 5. In the second, 3 lives do
    // not replace the better rating of 4. In the third, 2 replaces 1. With level 9 already open,
    // levelnow stays as it is.
    const struct {
        int lives, oldRating, levelnow, newRating, newLevelnow;
    } wins[] = {{5, 0, 4, 5, 5}, {3, 4, 9, 4, 9}, {2, 1, 9, 2, 9}};
    for (const auto& [lives, oldRating, levelnow, newRating, newLevelnow] : wins) {
        Progress progress;
        progress.levelnow = levelnow;
        progress.rating(4) = oldRating;
        TestGame game(4, progress);
        const auto saved = [&] {
            Progress record = game.saved();
            return std::pair(record.rating(4), record.levelnow);
        };
        Gamevars.playerlife = lives;
        Gamevars.overlays->watchForWin();
        game.frames(149);
        EXPECT_EQ(Gamevars.gamestatus, GameStatus::game);
        EXPECT_EQ(saved(), std::pair(oldRating, levelnow));
        // A phone may close the game while it waits at the window.
        game.frames();
        EXPECT_EQ(saved(), std::pair(newRating, newLevelnow));
        // The fruits have lit up one after another by now, but the button to go on comes one frame
        // later, so this count stops just short of it.
        game.frames(228);
        EXPECT_EQ(std::ranges::count(TestGame::pictures(), "buah_0"), lives);
        EXPECT_EQ(TestGame::shows("perfect"), lives == 5);
        // One sound for the win, one for each fruit and one more for a perfect result: 7 with five
        // lives, 4 with three.
        EXPECT_EQ(game.sounds().size(), 1U + lives + (lives == 5));
        EXPECT_FALSE(TestGame::shows("button_continue_1") || Gamevars.bgm_play.playing());

        game.frames();
        game.tap("button_continue_1");
        game.await(GameMode::levelselect);
        EXPECT_EQ(saved(), std::pair(newRating, newLevelnow));
    }
}

TEST(Win, TheFirstLevelIsWonByTapsAlone) {
    TestGame game(1);
    Hand hand(game);
    const std::vector<Tower_slot*> slots = TestGame::all<Tower_slot>();
    for (const int slot : {1, 2, 7, 4}) hand.buy(*slots[slot], TowerKey::arrow_hut);
    hand.callWave();
    ASSERT_TRUE(game.framesUntil([] { return Gamevars.gamestatus == GameStatus::tutorial; }, 2000));
    game.frames(6);
    game.tap("button_ok_1");
    // Four huts had to be enough for the first wave. The others are bought one at a time, as soon
    // as there are 100 coins again.
    for (const int slot : {8, 10, 9, 12, 6}) {
        ASSERT_TRUE(game.framesUntil([] { return Gamevars.gamemoney >= 100; }, 5000));
        hand.buy(*slots[slot], TowerKey::arrow_hut);
    }
    ASSERT_TRUE(game.framesUntil([] { return Gamevars.gamestatus == GameStatus::win; }, 20000));
    game.frames(230);
    game.tap("button_continue_1");
    EXPECT_EQ(game.saved().levelnow, 2);
    EXPECT_EQ(game.saved().rating(1), Gamevars.playerlife);
}

TEST(Lose, AnUndefendedLevelIsLostOnceAndCanBeTriedAgainOrLeft) {
    TestGame game(4);
    for (const auto& [button, next] :
         {std::pair{"button_try_again_2", GameMode::game}, {"button_quit_2", GameMode::levelselect}}) {
        Hand(game).callWave();
        // The pause button is held while the level is lost, so its release comes under the lose
        // window and must not open anything else.
        game.press(pauseButton);
        ASSERT_TRUE(game.framesUntil([] { return Gamevars.gamestatus == GameStatus::lose; }, 10000));
        // The lives can fall below zero when several dinosaurs leave together, and the window must
        // still show 0.
        Gamevars.playerlife = -1;
        game.release(pauseButton);
        game.frames(5);
        EXPECT_EQ(TestGame::all<Window_lose>().size(), 1U);
        EXPECT_TRUE(TestGame::showsText("x 0"));

        game.tap(button);
        game.await(next);
        EXPECT_EQ(game.saved().levelnow, 4);
    }
}

// Found in play: the lost level's jingle sounded over the music of the level that was tried again.
TEST(Lose, TheCurtainEndsTheJingleWithTheMusic) {
    for (const auto& [button, music] :
         {std::pair{"button_try_again_2", &Gamevars.bgm_play}, {"button_quit_2", &Gamevars.bgm_levelselect}}) {
        SCOPED_TRACE(button);
        TestGame game(4);
        Gamevars.playerlife = 0;
        game.frames();
        ASSERT_TRUE(Gamevars.youlose.playing());
        game.tap(button);
        // The music of the next screen starts behind the curtain, and by that moment the jingle
        // has to be silent.
        ASSERT_TRUE(game.framesUntil([next = music] { return next->playing(); }, 100));
        EXPECT_FALSE(Gamevars.youlose.playing());
    }
}

}  // namespace
