#include "drive/Hand.h"
#include "hud/Button_spawn.h"
#include "support/TestGame.h"

using testing::Contains;
using testing::IsSupersetOf;

namespace {

// With lives enough to let every dinosaur through.
class Waves : public testing::Test {
protected:
    Waves() { Gamevars.playerlife = 1000; }

    static int called() { return Gamevars.buttonplay->changespawn; }
    void awaitButton() {
        ASSERT_TRUE(game.framesUntil([] { return !Gamevars.dino_engine; }, 5000));
        game.frames();
    }

    // Its countdowns are 50, 60, 70 and 70 seconds.
    TestGame game{4};
    Hand hand{game};
};

TEST_F(Waves, TheFirstWaitsForATapAndTheRestComeByThemselvesWithoutABonus) {
    game.frames(500);
    EXPECT_THAT(TestGame::texts(), IsSupersetOf({"0 ", "/ 5", "00 : ", "00"}));
    EXPECT_TRUE(TestGame::shows("start new wave"));

    hand.callWave();
    EXPECT_THAT(TestGame::texts(), IsSupersetOf({"1 ", "00 : ", "50"}));
    EXPECT_FALSE(TestGame::shows("button_start_1"));
    game.frames(60 * 50 + 60);
    EXPECT_EQ(called(), 1);
    game.frames();
    EXPECT_EQ(called(), 2);
    EXPECT_EQ(Gamevars.gamemoney, 600);

    game.frames(58);
    EXPECT_THAT(TestGame::texts(), IsSupersetOf({"01 : ", "00"}));
    game.frames();
    EXPECT_THAT(TestGame::texts(), IsSupersetOf({"00 : ", "59"}));
}

TEST_F(Waves, AnEarlyCallPaysThePerCentOfTheCountdownLeftAndAPauseHoldsIt) {
    hand.callWave();
    game.back();
    game.frames(1000);
    game.back();
    game.frames();
    // The display updates before the pause window, so one frame has counted; the release comes in frame 2131.
    game.frames(2128);
    hand.callWave();
    // 870 of 3000 frames is 0.29, which times 100 is just under 29.
    EXPECT_EQ(Gamevars.gamemoney, 600 + 28);
    EXPECT_TRUE(TestGame::showsText("+28"));
    EXPECT_THAT(game.sounds(), Contains("_add_coin"));
    game.frames(30);
    EXPECT_FALSE(TestGame::showsText("+28"));
}

// An early call pays its bonus, so a second tap while that wave is still coming out must not call the next.
TEST_F(Waves, TheButtonStaysHiddenUntilTheCalledWaveIsOut) {
    hand.callWave();
    awaitButton();
    hand.callWave();
    const int money = Gamevars.gamemoney;
    ASSERT_EQ(called(), 2);
    ASSERT_TRUE(Gamevars.dino_engine);
    int tapsOnAShownButton = 0;
    for (int tap = 0; Gamevars.dino_engine && tap < 5000; ++tap) {
        tapsOnAShownButton += TestGame::shows("button_start_1") ? 1 : 0;
        hand.callWave();
    }
    EXPECT_EQ(tapsOnAShownButton, 0);
    EXPECT_EQ(called(), 2);
    EXPECT_EQ(Gamevars.gamemoney, money);
    game.frames();
    EXPECT_TRUE(TestGame::shows("button_start_1"));
}

TEST_F(Waves, TheFinalCallHasItsOwnBannerAndNothingFollowsIt) {
    for (int wave = 1; wave <= 5; ++wave) {
        awaitButton();
        hand.callWave();
        game.frames(30);
        EXPECT_TRUE(TestGame::shows(wave < 5 ? "incoming wave" : "final wave")) << wave;
    }
    awaitButton();
    hand.callWave();
    EXPECT_EQ(called(), 5);
    EXPECT_FALSE(TestGame::shows("button_start_1") || TestGame::shows("final wave"));
}

}  // namespace
