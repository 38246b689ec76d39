/*
 * Plays a new player's whole first visit by taps: title, story, level 1, shop and library. A
 * second game on the same save folder then has to show the same progress. The helpers pass the
 * title, change screens and win a level, and each waits for what it needs to appear before it goes
 * on, so the test depends on few exact frame counts.
 */
#include "drive/Hand.h"
#include "support/TestGame.h"

namespace {

constexpr Point middle{384, 256};

void passTitle(TestGame& game) {
    game.await(GameMode::menu);
    ASSERT_TRUE(game.framesUntil([] { return TestGame::shows("tap to play"); }, 100));
    game.tap(middle);
}

void visit(TestGame& game, const char* button, GameMode screen) {
    game.tap(button);
    game.await(screen);
}

// Builds an arrow hut whenever there are coins for one, until the win window offers to go on.
void winLevel(TestGame& game) {
    constexpr int ampleCoins = 150, secondsAllowed = 600;
    Hand hand(game);
    const std::vector<Tower_slot*> slots = game.all<Tower_slot>();
    auto freeSlot = slots.begin();
    // Takes at most one action in each turn of 60 frames, and gives up after 600 turns so that a
    // lost level cannot hang the test.
    for (int second = 0; second < secondsAllowed && !game.shows("button_continue_1"); ++second) {
        if (game.shows("button_ok_1")) {
            game.tap("button_ok_1");
        } else if (Gamevars.gamestatus == GameStatus::game) {
            // Building comes before calling, so the first coins go into huts and the wave is
            // called when they run short or no slot is free. Each slot is used once.
            if (Gamevars.gamemoney >= ampleCoins && freeSlot != slots.end()) {
                hand.buy(**freeSlot++, TowerKey::arrow_hut);
            } else if (game.shows("start new wave")) {
                hand.callWave();
            }
        }
        game.frames(60);
    }
}

TEST(FirstVisit, WinsSpendsAndReadsByTapsAloneAndFindsItAllAfterARestart) {
    const TemporaryFolder folder;
    const GameOptions options{.saveFolder = folder.path};
    {
        TestGame game(options);
        passTitle(game);
        game.await(GameMode::story);
        for (int picture = 0; picture < 4; ++picture) {
            game.frames(10);
            game.tap(middle);
        }
        game.await(GameMode::levelselect);
        visit(game, "button_play_out", GameMode::game);
        winLevel(game);
        visit(game, "button_continue_1", GameMode::levelselect);
        ASSERT_TRUE(game.shows("buah_nilai_perfect"));
        EXPECT_TRUE(game.shows("upgrades available") && game.shows("library tanda seru"));

        visit(game, "button_sell_out", GameMode::shop);
        // Buying takes the five berries of the perfect win down to 1, the reset brings back 5, and
        // buying again leaves the 1 that must still be there after the restart.
        for (const auto& [button, berries] :
             {std::pair{"button_buy_2_0", "1"}, {"btn_reset_0", "5"}, {"button_buy_2_0", "1"}}) {
            game.tap(button);
            game.frames();
            EXPECT_TRUE(game.showsText(berries)) << button;
        }
        visit(game, "button_back_out", GameMode::levelselect);
        visit(game, "btn_library_new0", GameMode::library);
        game.tap("dino library button sprite_1");
        EXPECT_TRUE(game.showsText("BABY IGUANADON"));
    }

    // The first game ended with its block, so what this one shows comes from the saved folder. The
    // title now leads straight to the level selection, without the story.
    TestGame game(options);
    passTitle(game);
    game.await(GameMode::levelselect);
    EXPECT_TRUE(game.showsText("level 2") && game.shows("buah_nilai_perfect"));
    visit(game, "button_sell_out", GameMode::shop);
    EXPECT_TRUE(game.showsText("1") && game.shows("icon_shop_31"));
    visit(game, "button_back_out", GameMode::levelselect);
    visit(game, "btn_library_new0", GameMode::library);
    // Level 1 brings three species, of which one has been looked at.
    EXPECT_EQ(std::ranges::count(game.pictures(), "dino library lock"), 21);
    EXPECT_EQ(std::ranges::count(game.pictures(), "library new"), 2);
}

}  // namespace
