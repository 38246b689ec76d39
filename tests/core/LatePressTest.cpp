/*
 * Presses controls and lifts the finger at awkward moments: while the game is paused, in the same
 * frame as another press, or after a curtain has begun to leave the screen. Tables of controls,
 * ways to let go and screens supply functions that the parameterised tests call in a fixed order:
 * ready or open the game, act, run some frames, and measure the outcome as text. Much of what they
 * measure lives in the global Gamevars, so a TestGame has to be set up before those functions run.
 */
#include "core/LoadPage.h"
#include "drive/Hand.h"
#include "hud/Button_spawn.h"
#include "support/Looks.h"
#include "towers/Building.h"

namespace {

constexpr Point muteButton{32, 30}, callWaveButton{728, 472}, besideTheWindow{20, 256};
constexpr Point shopBuy{613, 444}, shopRefund{498, 444}, poisonTower{202, 157}, backButton{160, 36};
constexpr Point yesButton{384, 315}, playButton{384, 430}, shopButton{597, 422}, libraryButton{182, 422},
    framedMap{394, 200};
constexpr Point raptorEntry{417, 245};
// From the call of level 1's first wave to the lesson that comes with its second.
constexpr int framesToTheLesson = 1261;

Tower_slot& firstSlot() { return *TestGame::all<Tower_slot>().front(); }
std::string coins() { return std::to_string(Gamevars.gamemoney) + " coins"; }
// Counts the curtains on the scene's root, so that a test can tell a single curtain from a second
// one laid over it.
int curtains() {
    return static_cast<int>(std::ranges::count_if(SceneEngine::instance().root.children(), [](const auto& child) {
        return child->template component<LoadPage>() != nullptr;
    }));
}
std::string screen() { return std::string(nameOf(Gamevars.gamemode)); }
bool lessonShows() { return Gamevars.gamestatus == GameStatus::tutorial; }

// A control of level 1 that is held while the level stops looking at it.
struct Held {
    const char* name;
    // Readies the control on a running level.
    std::function<void(TestGame&)> ready;
    std::function<Point()> at;
    // What it shows while pressed, if anything, which must not outlast the press.
    const char* pressedPicture;
    // Gives the control's effect as text, which is compared before and after the late press, and
    // then with `acted`.
    std::function<std::string()> measure;
    // What it leaves when it acts.
    std::string acted;
    bool standsUntilTheLesson = true;
};

const Held helds[] = {
    // The coins that the hut earns would blur the sale.
    {"Sell",
     [](TestGame& game) {
         Hand hand(game);
         hand.buy(firstSlot(), TowerKey::arrow_hut);
         game.frames(60);
         hand.openRing(firstSlot());
         // This tap prepares the sale at the same point that `at` returns, so the press under test
         // is the second one there.
         game.tap(Hand::ringPoint(firstSlot(), RingPlace::third));
     },
     [] { return Hand::ringPoint(firstSlot(), RingPlace::third); }, nullptr,
     [] { return std::string(firstSlot().building ? "a hut" : "no hut"); }, "no hut"},
    {"SkillRestore",
     [](TestGame& game) {
         // Puts the skill into the state that `measure` calls cooling, so that there is something
         // to restore. Both tests set 5000 coins before `ready`, and restoring leaves 4000 of
         // them.
         Gamevars.activeskill_avail[Skill::lightning] = Gamevars.attacked_active[Skill::lightning] = true;
         game.frames();
         Hand(game).tapSkill(Skill::lightning);
     },
     [] { return TestGame::centreOf("add_coin7"); }, "add_coin8",
     [] { return coins() + (Gamevars.attacked_active[Skill::lightning] ? ", cooling" : ", ready"); },
     "4000 coins, ready"},
    // Its press ends when the wave is called, and that is what brings the lesson.
    {"CallWave", [](TestGame&) {}, [] { return callWaveButton; }, "button_start_0",
     [] { return "wave " + std::to_string(Gamevars.buttonplay->changespawn); }, "wave 1", false},
};

// A way for the finger to lift while the control looks away, ended by the next tap.
struct Way {
    const char* name;
    bool bringsTheLesson;
    std::function<void(TestGame&, Point held)> letGo;
};

const Way ways[] = {
    {"PausedByTheBackKey", false,
     [](TestGame& game, Point held) {
         // The finger is still down when the pause begins, and the frames on both sides of the
         // release let the paused game notice it.
         game.back();
         game.frames(3);
         game.release(held);
         game.frames(3);
         game.tap("button_resume_2");
     }},
    {"PausedByTheLesson", true,
     [](TestGame& game, Point held) {
         // The lesson is at most 300 frames away, less what `ready` has used, so 400 is enough. A
         // failed ASSERT returns from this lambda, not from the test that called it.
         ASSERT_TRUE(game.framesUntil(lessonShows, 400));
         game.frames(3);
         game.release(held);
         game.frames(10);
         game.tap("button_ok_1");
     }},
};

using HeldWay = std::pair<const Held*, const Way*>;

std::vector<HeldWay> heldWays() {
    std::vector<HeldWay> pairs;
    for (const Held& held : helds) {
        for (const Way& way : ways) {
            // Three controls and two ways would make six pairs; CallWave does not stand until the
            // lesson, so five remain. The pairs point into the two constant arrays, which live as
            // long as the program.
            if (held.standsUntilTheLesson || !way.bringsTheLesson) pairs.emplace_back(&held, &way);
        }
    }
    return pairs;
}

class LatePress : public testing::TestWithParam<HeldWay> {};

TEST_P(LatePress, ComesToNothingAndTheNextPressWorks) {
    const Held& held = *GetParam().first;
    const Way& way = *GetParam().second;
    TestGame game(1);
    // Enough lives for dinosaurs to get through during the first wave without ending the level.
    Gamevars.playerlife = 1000;
    if (way.bringsTheLesson) {
        Hand(game).callWave();
        // 1261 less 300 is 961 frames, which leaves time to ready and press the control before the
        // lesson comes.
        game.frames(framesToTheLesson - 300);
    }
    // Set after the wave has run, so that coins gained in it do not count, and before `ready`,
    // because the expected 4000 coins start from this sum.
    Gamevars.gamemoney = 5000;
    held.ready(game);
    // Guards the timing: had readying taken too long, the lesson would already be here and could
    // not interrupt the press.
    ASSERT_FALSE(lessonShows());
    const Point at = held.at();
    const std::string before = held.measure();

    game.press(at);
    game.frames();
    way.letGo(game, at);
    // Leaves time for an action that comes late, so that it would still be caught.
    game.frames(30);
    EXPECT_EQ(held.measure(), before);
    if (held.pressedPicture) {
        EXPECT_FALSE(TestGame::shows(held.pressedPicture));
    }

    // The press has come to nothing, and the next works as any other.
    game.tap(at);
    game.frames(30);
    EXPECT_EQ(held.measure(), held.acted);
}

// Joins the two names, as in SellPausedByTheBackKey, because GoogleTest needs a different name for
// each parameter of a suite.
INSTANTIATE_TEST_SUITE_P(Controls, LatePress, testing::ValuesIn(heldWays()), [](const auto& info) {
    return std::string(info.param.first->name) + info.param.second->name;
});

// The limit of the rule above: the finger stays down through the whole pause, which the second
// back key ends, and lifts on a running level, so the press still calls the wave.
TEST(LatePress, APressLetGoAfterThePauseActs) {
    TestGame game(1);
    game.press(callWaveButton);
    game.frames();
    game.back();
    game.frames(3);
    game.back();
    game.frames(3);
    game.release(callWaveButton);
    game.frames();
    EXPECT_EQ(Gamevars.buttonplay->changespawn, 1);
}

// GoogleTest finds this overload by the argument's type and prints the name for a failing
// parameter, where it would otherwise dump the struct's bytes.
void PrintTo(const Held& held, std::ostream* out) { *out << held.name; }

class ReleasedWithTheNextPress : public testing::TestWithParam<Held> {};

// As two fingers do, or one in a slow frame: the first tap is whole, though its release is never reported.
TEST_P(ReleasedWithTheNextPress, ActsBeforeIt) {
    const Held& held = GetParam();
    TestGame game(1);
    Gamevars.gamemoney = 5000;
    held.ready(game);
    const Point at = held.at();
    game.press(at);
    game.frames();
    game.release(at);
    // No frame runs between the release and this press, so the game has to handle both in one
    // step.
    game.press(muteButton);
    // The sale is done by the building, a frame after the button.
    game.frames(3);
    EXPECT_EQ(held.measure(), held.acted);
    game.release(muteButton);
    game.frames(30);
    // Measured again after more frames, in case the first action is repeated or undone once the
    // second finger lifts.
    EXPECT_EQ(held.measure(), held.acted);
    // The second press must work as well, and it mutes the sound.
    EXPECT_EQ(Functions.volume(), 0);
}

INSTANTIATE_TEST_SUITE_P(Controls, ReleasedWithTheNextPress, testing::ValuesIn(helds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LatePress, InTheShopARefundReleasedWithThePressOnBuyDoesNotUndoTheSale) {
    TestGame game(GameMode::shop, withBerries(20));
    game.tap(poisonTower);
    game.press(shopRefund);
    game.frames();
    EXPECT_TRUE(TestGame::shows("btn_reset_1"));
    // Here the two buttons work against each other: a refund handled after the purchase would
    // cancel it.
    game.release(shopRefund);
    game.press(shopBuy);
    game.frames();
    EXPECT_TRUE(TestGame::shows("btn_reset_0"));
    game.release(shopBuy);
    game.frames(3);
    // The purchase takes 5 of the 20 berries.
    EXPECT_EQ(game.saved().berriesLeft(), 15);
    EXPECT_EQ(game.saved().upgradetower1effect, 30);
}

std::unique_ptr<TestGame> shopWithPoisonChosen() {
    auto game = std::make_unique<TestGame>(GameMode::shop, withBerries(20));
    game->tap(poisonTower);
    return game;
}
TEST(LatePress, AHeldBuyRestsAndBuysNothingOnceTheBackKeyLeavesTheShop) {
    const std::unique_ptr<TestGame> game = shopWithPoisonChosen();
    game->press(shopBuy);
    game->frames();
    EXPECT_TRUE(TestGame::shows("button_buy_2_1"));
    game->back();
    game->frames(2);
    // The finger is still down, yet the button must already show its resting picture, and the
    // release that follows must buy nothing.
    EXPECT_TRUE(TestGame::shows("button_buy_2_0"));
    game->release(shopBuy);
    game->await(GameMode::levelselect);
    EXPECT_EQ(game->saved().berriesLeft(), 20);
}

// A screen that a curtain has begun to leave, and what a quick change of mind tries on it.
struct Leaving {
    const char* name;
    std::function<std::unique_ptr<TestGame>()> open;
    // `changeMind` is called straight after `leave`, so a row that wants frames between the two
    // runs them itself.
    std::function<void(TestGame&)> leave, changeMind;
    // The name of the game mode that `leave` alone leads to.
    std::string arrivesAt;
    std::function<std::string(TestGame&)> measure;
    std::string expected;
};

// Five frames short of a win, so that a level that runs on under the curtain is won.
std::unique_ptr<TestGame> pausedNearAWin() {
    auto game = std::make_unique<TestGame>(4);
    Gamevars.overlays->watchForWin();
    game->frames(144);
    game->back();
    game->frames(2);
    return game;
}
std::string ratingAndOpenLevel(TestGame& game) {
    // Reads level 4 because that is the level pausedNearAWin opens; a win under the curtain would
    // raise its rating from 0.
    return "rating " + std::to_string(game.saved().rating(4)) + ", level " + std::to_string(game.saved().levelnow);
}
std::string berries(TestGame& game) { return std::to_string(game.saved().berriesLeft()) + " berries"; }
std::string levelAndExit(TestGame& game) {
    // The suffix appears once the backend is exiting, and the expected texts leave it out, so an
    // obeyed exit fails the comparison.
    return "level " + std::to_string(Gamevars.gamelevel) + (game.backend.lifecycle.exiting ? ", exits" : "");
}
std::function<void(TestGame&)> tapping(Point at) {
    return [at](TestGame& game) { game.tap(at); };
}
std::function<void(TestGame&)> tapping(std::string_view picture) {
    // Captures a view and not a copy, so the text must outlive the returned function, as the
    // string literals in the table do.
    return [picture](TestGame& game) { game.tap(picture); };
}
void pressBack(TestGame& game) { game.back(); }
std::unique_ptr<TestGame> libraryWithANewRaptor() {
    Progress progress;
    // The entry starts as new, so a tap that opened it under the curtain would turn the measured
    // text to "seen".
    progress.spawn_dino[SpeciesKey::raptor] = progress.info_dino[SpeciesKey::raptor] = true;
    return std::make_unique<TestGame>(GameMode::library, progress);
}
std::string raptorIsNew(TestGame& game) {
    return std::string(game.saved().info_dino[SpeciesKey::raptor] ? "new" : "seen");
}
std::unique_ptr<TestGame> levelSelectWithStages() {
    return std::make_unique<TestGame>(GameMode::levelselect, withBerries(20));
}

// The expected mode and text in a row describe a game in which `changeMind` did nothing.
const Leaving leavings[] = {
    {"QuitThenResume", pausedNearAWin, tapping("button_quit_2"), tapping("button_resume_2"), "levelselect",
     ratingAndOpenLevel, "rating 0, level 4"},
    {"QuitThenTapBeside", pausedNearAWin, tapping("button_quit_2"), tapping(besideTheWindow), "levelselect",
     ratingAndOpenLevel, "rating 0, level 4"},
    {"QuitThenBackKey", pausedNearAWin, tapping("button_quit_2"), pressBack, "levelselect", ratingAndOpenLevel,
     "rating 0, level 4"},
    {"RestartThenQuit", pausedNearAWin, tapping("button_restart_2"), tapping("button_quit_2"), "game",
     ratingAndOpenLevel, "rating 0, level 4"},
    {"ShopBackThenBuyAndBackKey", shopWithPoisonChosen, tapping(backButton),
     [](TestGame& game) {
         game.tap(shopBuy);
         game.back();
     },
     "levelselect", berries, "20 berries"},
    {"ShopBackKeyThenBuy", shopWithPoisonChosen, pressBack,
     [](TestGame& game) {
         game.frames();
         game.tap(shopBuy);
     },
     "levelselect", berries, "20 berries"},
    {"PlayThenBackKey", levelSelectWithStages, tapping(playButton), pressBack, "game", levelAndExit, "level 5"},
    {"ShopThenLibrary", levelSelectWithStages, tapping(shopButton), tapping(libraryButton), "shop", levelAndExit,
     "level 5"},
    {"ShopThenMap", levelSelectWithStages, tapping(shopButton), tapping(framedMap), "shop", levelAndExit, "level 5"},
    {"TitleThenBackKeyAndYes",
     [] {
         Progress progress;
         progress.story_showed = true;
         auto game = std::make_unique<TestGame>(GameMode::menu, progress);
         game->frames(60);
         return game;
     },
     tapping(field.centre()),
     [](TestGame& game) {
         // Two steps towards leaving the game: the back key to bring up the question, then a tap
         // where its yes button would stand.
         game.back();
         game.frames();
         game.tap(yesButton);
     },
     "levelselect", levelAndExit, "level 1"},
    {"LibraryBackThenEntry", libraryWithANewRaptor, tapping(backButton), tapping(raptorEntry), "levelselect",
     raptorIsNew, "new"},
    {"LibraryBackThenBackKey", [] { return std::make_unique<TestGame>(GameMode::library); }, tapping(backButton),
     pressBack, "levelselect", levelAndExit, "level 1"},
};

void PrintTo(const Leaving& leaving, std::ostream* out) { *out << leaving.name; }

class LeavingScreen : public testing::TestWithParam<Leaving> {};

TEST_P(LeavingScreen, TakesNothingMoreOnceTheCurtainComes) {
    const Leaving& leaving = GetParam();
    const std::unique_ptr<TestGame> game = leaving.open();
    leaving.leave(*game);
    leaving.changeMind(*game);
    game->frames();
    // A second curtain here would mean that `changeMind` was obeyed.
    EXPECT_EQ(curtains(), 1);
    EXPECT_TRUE(game->framesUntil([] { return !LoadPage::anyShowing(); }, 1000));
    // Gives a late second curtain time to appear, which would add ", leaving" to the text below.
    game->frames(3);
    EXPECT_EQ(screen() + (LoadPage::anyShowing() ? ", leaving" : ""), leaving.arrivesAt);
    EXPECT_EQ(leaving.measure(*game), leaving.expected);
}

INSTANTIATE_TEST_SUITE_P(Screens, LeavingScreen, testing::ValuesIn(leavings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
