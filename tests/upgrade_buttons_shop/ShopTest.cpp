/*
 * Plays the shop by tapping at fixed screen positions and checks the saved progress, the texts and
 * the pictures. Every test opens the shop with a chosen number of berries, selects an upgrade and
 * presses the buy or reset button. Spent berries are not taken from the total but added up in
 * resetlife, which is what a reset clears. Prices rise from level to level, so the tests pick
 * amounts that just reach a price or miss it by one.
 */
#include "support/Looks.h"

using testing::ElementsAre;

namespace {

constexpr Point buyButton{613, 444}, resetButton{498, 444}, backButton{160, 36};
constexpr Point arrowTower{142, 157}, swiftStone{142, 247}, wildRoot{202, 337};

// A tap, and the frame in which the rest of the shop follows it.
void choose(TestGame& game, Point place) {
    // The tap changes the selection or the purchase, and the panel and marks are only right after
    // one more frame.
    game.tap(place);
    game.frames();
}

TEST(Shop, SellsEveryLevelAtItsPriceAndRefundsIt) {
    // The fields that a level sets, with the values they hold afterwards, not what is added. The
    // second level of a stone replaces 10 with 30.
    struct Purchase {
        int price;
        std::vector<std::pair<int Progress::*, int>> sets;
    };
    struct Item {
        Point place;
        std::vector<Purchase> levels;
    };
    using P = Progress;
    // For the wild root the two levels set different fields, so after the second the range upgrade
    // of the first must still be there.
    const Item items[] = {
        {{142, 157}, {{4, {{&P::upgradetower1damage, 30}}}}},
        {{202, 157}, {{5, {{&P::upgradetower1effect, 30}, {&P::upgradetower1slow, 20}}}}},
        {{262, 157}, {{6, {{&P::upgradetower2damage, 30}}}}},
        {{322, 157}, {{6, {{&P::upgradetower2range, 20}}}}},
        {{382, 157}, {{7, {{&P::upgradetower3speed, 30}}}}},
        {{142, 247}, {{10, {{&P::upgradepasif1speed, 10}}}, {12, {{&P::upgradepasif1speed, 30}}}}},
        {{202, 247}, {{10, {{&P::upgradepasif2damage, 10}}}, {12, {{&P::upgradepasif2damage, 30}}}}},
        {{262, 247}, {{10, {{&P::upgradepasif3range, 10}}}, {12, {{&P::upgradepasif3range, 30}}}}},
        {{142, 337}, {{15, {{&P::upgradeslowspeed, 10}}}, {18, {{&P::upgradeslowspeed, 20}}}}},
        {{202, 337}, {{15, {{&P::upgradestunrange, 20}}}, {18, {{&P::upgradestuncooldown, 20}}}}},
        {{262, 337}, {{15, {{&P::upgradearmorreduce, 20}}}, {18, {{&P::upgradearmorreduce, 30}}}}},
        {{142, 427}, {{10, {{&P::upgradeskill1, 250}}}}},
        {{202, 427}, {{12, {{&P::upgradeskill2, 30}}}}},
        {{262, 427}, {{14, {{&P::upgradeskill3, 3}}}}},
        {{322, 427}, {{16, {{&P::upgradeskill4, 30}}}}},
    };
    // Enough for the dearest pair, 15 and 18. All items together cost far more, so the loop
    // depends on the reset at the end of every round.
    const Progress start = withBerries(40);
    TestGame game(GameMode::shop, start);
    for (const Item& item : items) {
        SCOPED_TRACE(testing::PrintToString(item.place));
        choose(game, item.place);
        Progress expected = start;
        for (const Purchase& level : item.levels) {
            EXPECT_TRUE(game.showsText(std::to_string(level.price)));
            choose(game, buyButton);
            // The whole saved progress is compared, so a purchase may change nothing beyond its
            // own fields and this sum. Both levels of the wild root bring it to 33.
            expected.resetlife += level.price;
            for (const auto& [field, value] : level.sets) expected.*field = value;
            EXPECT_EQ(game.saved(), expected);
        }
        // After the last level there is nothing left to buy, and the button goes.
        EXPECT_FALSE(game.shows("button_buy_2_0"));
        choose(game, resetButton);
        EXPECT_EQ(game.saved(), start);
    }
}

TEST(Shop, BuysWithExactlyThePriceButNotWithABerryLess) {
    // The first upgrade costs 4 and is selected when the shop opens. It is also the cheapest, so
    // with 4 berries the mark for affordable upgrades can belong to no other.
    for (const int berries : {3, 4}) {
        const bool enough = berries == 4;
        TestGame game(GameMode::shop, withBerries(berries));
        EXPECT_EQ(transformOf("button_buy_2_0").tint, enough ? 0xFFFFFF : 0x464646);
        EXPECT_EQ(game.shows("icon_shop_30"), enough);

        // The press is held for a frame to see the button's pressed picture, which a button that
        // cannot be paid does not show.
        game.press(buyButton);
        game.frames();
        EXPECT_EQ(game.shows("button_buy_2_1"), enough);
        // Dragging off does not cancel.
        game.release({740, 250});
        game.frames(2);
        EXPECT_EQ(game.sounds(), enough ? std::vector<std::string>{"_sell_tower"} : std::vector<std::string>{});
        EXPECT_EQ(game.shows("icon_shop_31"), enough);
        EXPECT_EQ(game.texts().front(), enough ? "0" : "3");
    }
}

TEST(Shop, ThePanelAndTheMarksFollowATwoLevelUpgrade) {
    // Looks for the mark at the wild root's own place, since other upgrades can carry the same
    // mark.
    const auto affordable = [] { return std::ranges::count(placesOf("icon_shop_30"), wildRoot - Point{22, 22}) == 1; };
    // The levels cost 15 and 18. With 33 berries both can be bought, and with 32 the 17 left are
    // one short, so the second press must change nothing.
    for (const int berries : {32, 33}) {
        TestGame game(GameMode::shop, withBerries(berries));
        choose(game, wildRoot);
        EXPECT_THAT(game.texts(), ElementsAre(testing::_, "WILD ROOT", "15", "WILD ROOT WILL HAVE", "20% MORE RANGE"));
        EXPECT_THAT(placesOf("icon_shop_19"), ElementsAre(wildRoot));
        EXPECT_THAT(placesOf("icon_shop_18"), ElementsAre(Point{552, 216}));

        choose(game, buyButton);
        EXPECT_THAT(placesOf("icon_shop_32"), ElementsAre(wildRoot + Point{15, 15}));
        EXPECT_EQ(affordable(), berries == 33);

        choose(game, buyButton);
        // The second level stays on the panel whether or not it was bought. Only the berries and
        // the mark for the finished upgrade tell the two cases apart.
        EXPECT_THAT(game.texts(), ElementsAre(berries == 33 ? "0" : "17", "WILD ROOT", "18", "WILD ROOT WILL HAVE",
                                              "20% REDUCED COOLDOWN"));
        EXPECT_EQ(game.shows("icon_shop_33"), berries == 33);
    }
}

TEST(Shop, ATapOnTheBackdropSelectsNothingAndEveryVisitOpensOnTheFirstUpgrade) {
    TestGame game(GameMode::shop, withBerries(20));
    // An item is selected at the release, wherever that is, and the one selected before lets go.
    game.press(swiftStone);
    game.frames();
    // Holding the new item does not select it yet; the first upgrade is still the chosen one.
    EXPECT_EQ(Gamevars.selectupgrade, 1);
    game.release({552, 300});
    game.frames(2);
    EXPECT_THAT(placesOf("icon_shop_11"), ElementsAre(swiftStone));
    EXPECT_EQ(transformOf("icon_shop_0").scaleX, 0.9);

    // Now both the press and the release are on the backdrop, which leaves the berry count as the
    // only text.
    choose(game, {552, 300});
    EXPECT_THAT(game.texts(), ElementsAre("20"));
    EXPECT_FALSE(game.shows("button_buy_2_0"));

    // The shop was left with nothing selected, so the selection found after coming back must have
    // been set on opening.
    game.tap(backButton);
    game.await(GameMode::levelselect);
    game.open(GameMode::shop);
    EXPECT_THAT(placesOf("icon_shop_1"), ElementsAre(arrowTower));
    game.back();
    game.frames();
    EXPECT_EQ(Gamevars.gamemode, GameMode::levelselect);
}

}  // namespace
