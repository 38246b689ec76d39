/*
 * Plays the ring of buttons around a tower slot: choosing a category, a tower, confirming it,
 * upgrading and selling. The first touch on a tower button shows its box and range circle, and a
 * second touch on the same button buys, so much here is about what may come between the two. The
 * Hand helper performs whole purchases, while the tests tap single buttons where the steps
 * themselves matter. Results are read from the coins, the building on the slot, the sounds and the
 * pictures on screen.
 */
#include "drive/Hand.h"
#include "support/Looks.h"
#include "support/TestGame.h"
#include "towers/Builder.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using enum TowerKey;

namespace {

// Leaves just the pictures that belong to the ring and its boxes, in the order in which they came,
// so an empty result means that the ring is closed.
std::vector<std::string> ringPictures() {
    std::vector<std::string> names = TestGame::pictures();
    std::erase_if(names, [](const std::string& name) {
        return !name.starts_with("icon_tower") && !name.starts_with("box ") && name != "button_sell_over" &&
               name != "bingkai 90_60" && name != "locked button" && name != "circle";
    });
    return names;
}

// Half the width of the drawn circle, so it may be asked for only while the circle is on screen.
double circleRadius() { return Scene::capture().picture("circle")->box.width / 2; }

class Ring : public testing::Test {
protected:
    // Runs after the members are made, so the coins are set once the level has started.
    Ring() { Gamevars.gamemoney = 5000; }

    void standOnSlot(TowerKey key) {
        // The tower is put up without payment, so tests that start with it still have their 5000
        // coins.
        buildFinished(key, slot);
        game.frames();
    }

    // Members are made in this order, and the hand and the slot both need the running game. Level
    // 9 is the first at which the wild root is unlocked, the latest of those tried in the lock
    // test.
    TestGame game{9};
    Hand hand{game};
    Tower_slot& slot = *TestGame::all<Tower_slot>().front();
};

TEST_F(Ring, EveryBuildingIsBoughtStepByStepAndSoldForHalf) {
    // The refund is half of all that was spent on the steps, with half a coin rounded up: 725
    // gives 363.
    const struct {
        std::vector<TowerKey> steps;
        int spent, refund;
    } purchases[] = {{{arrow_hut, dual_arrow_hut, arrow_blaster}, 550, 275},
                     {{arrow_hut, dual_arrow_hut, power_arrow}, 600, 300},
                     {{arrow_hut, poison_spear, acid_spray}, 725, 363},
                     {{arrow_hut, poison_spear, toxic_spurt}, 750, 375},
                     {{fire_hut, torch_tosser, fire_burst}, 695, 348},
                     {{fire_hut, torch_tosser, fireball_launcher}, 745, 373},
                     {{fire_hut, fire_burner, tnt_tower}, 870, 435},
                     {{fire_hut, fire_burner, sun_tower}, 945, 473},
                     {{stone_hut, stone_javelin, stone_sniper}, 730, 365},
                     {{stone_hut, stone_javelin, multitarget}, 805, 403},
                     {{stone_hut, stone_ball, earthshaker}, 955, 478},
                     {{stone_hut, stone_ball, smasher}, 1005, 503},
                     {{support_speed}, 300, 150},
                     {{support_damage}, 350, 175},
                     {{support_range}, 200, 100},
                     {{corrupt_ice}, 300, 150},
                     {{corrupt_root}, 350, 175},
                     {{corrupt_armor}, 350, 175}};
    for (const auto& [steps, spent, refund] : purchases) {
        SCOPED_TRACE(towerKeyNames[steps.back()]);
        // Exactly the sum of the prices. A step that cost more would be refused, and one that cost
        // less would leave coins over.
        Gamevars.gamemoney = spent;
        for (const TowerKey step : steps) {
            hand.buy(slot, step);
            game.frames(Building::constructionSteps);
            // An upgrade must be finished before the next step, and the ring has to have closed by
            // itself.
            ASSERT_TRUE(slot.building && slot.building->stats().key == step);
            EXPECT_THAT(ringPictures(), IsEmpty());
        }
        EXPECT_EQ(Gamevars.gamemoney, 0);

        hand.openRing(slot);
        // After the last step there is nothing left to choose, so selling is the one button in the
        // ring.
        EXPECT_THAT(ringPictures(), ElementsAre("circle", "bingkai 90_60", "button_sell_over"));
        // Drops the sounds of the purchases, so that the list below starts with the sale.
        game.sounds();
        game.tap("button_sell_over");
        EXPECT_TRUE(TestGame::showsText(std::to_string(refund)));
        game.tap("box sell tower");
        game.frames(2);
        EXPECT_THAT(game.sounds(), ElementsAre("_btn", "_btn", "_sell_tower"));
        EXPECT_EQ(Gamevars.gamemoney, refund);
        EXPECT_EQ(slot.building, nullptr);
    }
}

TEST_F(Ring, SlidesOutOnTheSideThatKeepsItOnScreen) {
    // The first and third buttons are given relative to the slot, and the box relative to the
    // first button. For the slot at 224, 218 the first button is at 159, 163 and the box at 232,
    // 286. Near the top the row opens below the slot, and at the left and right edges it becomes a
    // column on the inner side.
    const struct {
        Point slot, first, third, box;
    } sides[] = {{{224, 218}, {-65, -55}, {65, -55}, {73, 123}},
                 {{416, 346}, {-65, -55}, {65, -55}, {-73, -123}},
                 {{416, 90}, {-65, 55}, {65, 55}, {-73, 123}},
                 {{32, 218}, {60, -65}, {60, 65}, {140, 60}},
                 {{736, 282}, {-60, -65}, {-60, 65}, {-140, -60}}};
    for (const auto& [at, first, third, box] : sides) {
        slot.setPosition(at);
        game.frames();
        // Selects the slot directly by its name, without a tap, and clearing the name below closes
        // the ring again.
        Gamevars.slotname = slot.name;
        game.frames(6);
        EXPECT_EQ(Scene::capture().picture("icon_tower_2")->at, at + first);
        EXPECT_EQ(Scene::capture().picture("icon_tower_3")->at, at + third);

        game.tap("icon_tower_2");
        game.frames(7);
        game.tap("icon_tower_11");
        EXPECT_EQ(Scene::capture().picture("box keterangan tower 115_105")->at, at + first + box);
        Gamevars.slotname.clear();
        game.frames();
        EXPECT_THAT(ringPictures(), IsEmpty());
    }
}

TEST_F(Ring, ATouchOnASiblingStartsTheConfirmationAgain) {
    standOnSlot(arrow_hut);
    hand.openRing(slot);
    game.tap("icon_tower_12");
    EXPECT_EQ(circleRadius(), 150);
    game.tap("icon_tower_13");
    EXPECT_EQ(circleRadius(), 120);
    EXPECT_FALSE(TestGame::showsText("DUAL ARROW HUT"));
    // The sell button is touched in between as well. The next tap is the second on the dual arrow
    // hut, but not the second in a row, so it must only show the box again.
    game.tap("button_sell_over");
    game.tap("icon_tower_12");
    EXPECT_EQ(slot.building->towerMode, 1);
    EXPECT_EQ(Gamevars.gamemoney, 5000);
}

TEST_F(Ring, TooFewCoinsAreRefusedAndTheButtonStaysArmed) {
    // One coin less than the arrow hut costs. The whole purchase is tapped through and fails at
    // the last touch.
    Gamevars.gamemoney = 99;
    hand.buy(slot, arrow_hut);
    EXPECT_THAT(game.sounds(), ElementsAre("_btn_tower", "_btn", "_btn_tower", "_btn", "_no_money"));
    EXPECT_EQ(slot.building, nullptr);
    EXPECT_EQ(transformOfText("100").tint, 0xFF0000U);
    EXPECT_EQ(transformOf("icon_tower_11").tint, 0x525252U);

    // Coins earned while the box shows make the price black at the next frame.
    Gamevars.gamemoney = 101;
    game.frames();
    EXPECT_EQ(transformOfText("100").tint, 0x000000U);
    EXPECT_EQ(transformOf("icon_tower_11").tint, 0xFFFFFFU);
    Gamevars.gamemoney = 100;
    // A single tap is enough, because the refusal left the button waiting for its confirmation.
    // The coins now match the price exactly.
    game.tap("icon_tower_11");
    EXPECT_THAT(game.sounds(), ElementsAre("_construct"));
    EXPECT_EQ(Gamevars.gamemoney, 0);
}

TEST_F(Ring, ATutorialPageOverTheCategoriesRefusesThemAll) {
    hand.openRing(slot);
    Gamevars.overlays->showTutorial(11);
    game.frames(6);
    // Discards what opening the ring and the page has sounded.
    game.sounds();
    for (const RingPlace place : {RingPlace::first, RingPlace::second, RingPlace::third}) {
        game.tap(Hand::ringPoint(slot, place));
    }
    // Long enough for a category to slide open if one of the taps had been accepted.
    game.frames(ringSlideFrames + 2);
    // The attack category has no word for it; the other two say no.
    EXPECT_THAT(game.sounds(), ElementsAre("_no_money", "_no_money"));
    EXPECT_TRUE(TestGame::shows("icon_tower_2"));
    EXPECT_FALSE(TestGame::shows("icon_tower_11"));
}

TEST_F(Ring, AQuickThirdTapNeverActsAgain) {
    // The point is worked out before the first tap and stays the same, although the button may be
    // gone by the second or third.
    const auto tapThrice = [this](Point button) {
        for (int tap = 0; tap < 3; ++tap) game.tap(button);
        game.frames(Building::constructionSteps);
        // Where the button was there may be another slot, which the third tap selects.
        game.tap(Point{300, 1});
    };
    hand.openRingFor(slot, arrow_hut);
    tapThrice(Hand::ringPoint(slot, arrow_hut));
    EXPECT_EQ(TestGame::all<Building>().size(), 1U);
    hand.openRing(slot);
    tapThrice(Hand::ringPoint(slot, poison_spear));
    // The arrow hut cost 100 and the poison spear 175. A third tap that acted would show up here
    // as a further price.
    EXPECT_EQ(Gamevars.gamemoney, 5000 - 275);
    hand.openRing(slot);
    tapThrice(Hand::ringPoint(slot, RingPlace::third));
    // Half of 275 is 137.5, paid back as 138.
    EXPECT_EQ(Gamevars.gamemoney, 5000 - 275 + 138);
    EXPECT_EQ(std::ranges::count(game.sounds(), "_sell_tower"), 1);

    // Nor does a third tap stay behind to swallow the first touch when the hut button opens again.
    hand.buy(slot, arrow_hut);
    // The purchase has to go through at the usual number of touches, which leaves 4763 coins.
    EXPECT_EQ(Gamevars.gamemoney, 5000 - 275 + 138 - 100);
}

TEST_F(Ring, ATowerTappedRightAfterItsUpgradeOffersOnlyItsNewBranches) {
    standOnSlot(arrow_hut);
    hand.openRing(slot);
    game.tap("icon_tower_13");
    // The second tap confirms the upgrade, and the slot is pressed again before its old ring has
    // had time to go.
    game.tap("icon_tower_13");
    // Beside the info box, which still shows.
    const Point corner = slot.position() + Point{-28, -20};
    game.press(corner);
    game.release(corner);
    // The buttons 12 and 13 of the former tower must be gone, and those of its two new branches in
    // their place.
    game.frames(6);
    EXPECT_THAT(ringPictures(), testing::UnorderedElementsAre("circle", "bingkai 90_60", "icon_tower_16",
                                                              "icon_tower_17", "button_sell_over"));
}

TEST(RingLocks, AButtonIsLockedUntilItsLevelAndThenOpensItsLibraryEntry) {
    const struct {
        TowerKey offer;
        std::optional<TowerKey> standing;
        int firstLevel;
    } locks[] = {{torch_tosser, fire_hut, 2}, {support_range, {}, 6}, {smasher, stone_ball, 8}, {corrupt_root, {}, 9}};
    for (const auto& [offer, standing, firstLevel] : locks) {
        // The level just before the button opens and the one at which it does, each in a new game.
        for (const int level : {firstLevel - 1, firstLevel}) {
            TestGame game(level);
            Gamevars.gamemoney = 1000;
            // Cleared and saved before the purchase, so that a library entry found afterwards can
            // only come from it.
            Gamevars.info_tower[offer] = false;
            Gamevars.save();
            Tower_slot& slot = *TestGame::all<Tower_slot>().front();
            if (standing) buildFinished(*standing, slot);
            game.frames();
            Hand(game).buy(slot, offer);

            const bool open = level == firstLevel;
            // Fewer coins than at the start mean that the purchase went through. On a locked
            // button the same touches must cost nothing.
            EXPECT_EQ(Gamevars.gamemoney < 1000, open) << level;
            EXPECT_EQ(game.saved().info_tower[offer], open) << level;
            EXPECT_EQ(TestGame::shows("locked button"), !open) << level;
        }
    }
}

TEST(RingInfo, ShowsTheShopsBonuses) {
    Progress progress;
    progress.upgradetower1damage = progress.upgradetower2damage = 30;
    progress.upgradetower2range = progress.upgradestunrange = 20;
    // The bonuses are rounded down as they are for standing towers: acid of 75 with 30 percent
    // gives 97.5 and shows 97, the sun tower's 15 gives 19. Its range grows from 250 to 300 and
    // the wild root's from 120 to 144.
    const struct {
        TowerKey offer;
        std::optional<TowerKey> standing;
        std::vector<std::string> texts;
        double radius;
    } boxes[] = {{fire_hut, {}, {"FIRE HUT", "32", "fast", "120"}, 90},
                 {acid_spray, poison_spear, {"ACID SPRAY", "97 per ball", "450"}, 120},
                 {sun_tower, fire_burner, {"SUN TOWER", "19", "very fast"}, 300},
                 {corrupt_root, {}, {"WILD ROOT", "while entangled", "350"}, 144}};
    for (const auto& [offer, standing, texts, radius] : boxes) {
        TestGame game(9, progress);
        Tower_slot& slot = *TestGame::all<Tower_slot>().front();
        if (standing) buildFinished(*standing, slot);
        game.frames();
        Hand(game).openRingFor(slot, offer);
        // A single touch, which opens the box without buying.
        game.tap(Hand::ringPoint(slot, offer));
        // Other texts on the screen, such as the coins, may be there too.
        EXPECT_THAT(TestGame::texts(), IsSupersetOf(texts));
        EXPECT_NEAR(circleRadius(), radius, 0.01);
    }
}

}  // namespace
