/*
 * Plays the four active skills on a running level with dummy dinosaurs and checks reach, damage,
 * cooldown, price and arming. A cast is made as a player makes it, by taps, and the tests then
 * step frames until the effect must have landed and read the dinosaurs, the sounds or the
 * pictures. Gamevars carries the state between these steps: active marks an armed skill,
 * attacked_active one that is cooling down.
 */
#include "active_skills/Button_active.h"
#include "active_skills/Effect_active3.h"
#include "dino/SkilledDino.h"
#include "drive/Hand.h"
#include "support/Dinos.h"
#include "support/TestGame.h"

using testing::Contains;

namespace {

// Bare map on every level.
constexpr Point aim{300, 10};

class Skills : public testing::Test {
protected:
    void cast(Skill skill) {
        hand.tapSkill(skill);
        // Eggnition picks its own targets and goes off at once, without a tap on the map.
        if (skill != Skill::eggnition) game.tap(aim);
    }

    // Level 10 has all four skills. game stands before hand because members are built in this
    // order and hand is made from it.
    TestGame game{10};
    Hand hand{game};
};

TEST_F(Skills, AnAimedSkillReachesSeventyByTheApproximateDistance) {
    // The limit of 70 is exclusive: 69 below the aim is hit, 70 is not. The third dinosaur is just
    // 20 away but stands at y -10, above the field, and is spared.
    const Dino& inside = placeDummy(aim + Point{0, 69});
    const Dino& beyond = placeDummy(aim + Point{0, 70});
    const Dino& offField = placeDummy(aim + Point{0, -20});
    game.frames(2);

    cast(Skill::lightning);
    game.frames(40);
    EXPECT_EQ(damageTaken(inside), 250);
    EXPECT_EQ(damageTaken(beyond) + damageTaken(offField), 0);
    cast(Skill::entrapment);
    cast(Skill::headKnock);
    EXPECT_TRUE(inside.stunjaring && inside.moveback);
    EXPECT_FALSE(beyond.stunjaring || beyond.moveback);
}

TEST_F(Skills, TheLightningsShopUpgradeAddsItsDamageToTheStrike) {
    Gamevars.upgradeskill1 = 250;
    const Dino& dino = placeDummy(aim + Point{0, 30});
    game.frames(2);
    cast(Skill::lightning);
    game.frames(40);
    EXPECT_EQ(damageTaken(dino), 250 + 250);
}

TEST_F(Skills, EggnitionPicksThreeDifferentDinosaursOrSixWithItsUpgrade) {
    for (int dino = 0; dino < 7; ++dino) placeDummy({100.0 + 40 * dino, 200});
    for (const int upgrade : {0, 3}) {
        Gamevars.upgradeskill3 = upgrade;
        cast(Skill::eggnition);
        game.frames(10);
        // Counts dinosaurs rather than eggs, so two eggs on one dinosaur would come out short;
        // seven stand ready for at most 3 + 3.
        EXPECT_EQ(std::ranges::count_if(Gamevars.dino_holder, [](const Dino* dino) { return !!dino->removearmor; }),
                  3 + upgrade);
        game.frames(3000);
    }
}

// An egg holds a dinosaur as a net does: its skill waits, and so do the heal and the scare that reach it, unless it is
// of a species whose skill always runs.
TEST_F(Skills, AnEggHoldsTheSkillsHealsAndScaresOfAllButTheRelentless) {
    Gamevars.upgradeskill3 = 1;
    auto& raptor = dynamic_cast<SkilledDino&>(placeDummy({100, 200}, SpeciesKey::raptor));
    auto& brontosaurus = dynamic_cast<SkilledDino&>(placeDummy({200, 200}, SpeciesKey::brontosaurus));
    auto& mother = dynamic_cast<SkilledDino&>(placeDummy({300, 200}, SpeciesKey::motherrex));
    Dino& wounded = placeDummy({500, 200});
    cast(Skill::eggnition);
    game.frames(5);
    ASSERT_EQ(std::ranges::count_if(Gamevars.dino_holder, [](const Dino* dino) { return !!dino->removearmor; }), 4);

    // One count short of the due one, so a skill goes off almost at once unless an egg holds it.
    for (SkilledDino* skilled : {&raptor, &brontosaurus, &mother}) skilled->countnextskill = skilled->randnextskill - 1;
    wounded.livepoint -= 400;
    wounded.attackeddino1 = wounded.attackeddino2 = true;
    game.sounds();
    game.frames(200);
    EXPECT_THAT(game.sounds(), testing::ElementsAre("_mother_rex_roar", "_mother_rex_roar"));
    EXPECT_EQ(damageTaken(wounded), 400);
    EXPECT_FALSE(wounded.getscary);

    // Once the eggs let go, the waiting heal gives back 300 of the 400 lost, and the scare arrives
    // as well.
    game.frames(50);
    EXPECT_THAT(game.sounds(), testing::IsSupersetOf({"_dash_blink", "_brontosaurus_heal"}));
    EXPECT_EQ(damageTaken(wounded), 100);
    EXPECT_TRUE(wounded.getscary);
}

TEST_F(Skills, EggnitionSparesTheNextDinosaurThatALeaversObjectBecomes) {
    Dino& leaver = placeDummy({300, 200});
    game.frames(2);
    // A press with no frames stepped after it, so the targets are chosen while the leaver is still
    // in the world and the egg has yet to land.
    game.press({SkillButtonRow::of(Skill::eggnition).x, SkillButtonRow::y});
    ASSERT_EQ(TestGame::all<Effect_active3>().size(), 1U) << "cast on the press, with the dinosaur listed";
    Functions.world->remove(leaver);
    // The new dinosaur takes over the leaver's object, so the address alone cannot tell the egg
    // that its target has gone.
    ASSERT_EQ(&placeDummy({500, 300}), &leaver);
    game.frames(10);
    EXPECT_FALSE(leaver.removearmor);
}

TEST_F(Skills, OnlyOneIsArmedAndOtherControlsDisarmIt) {
    hand.tapSkill(Skill::lightning);
    hand.tapSkill(Skill::entrapment);
    EXPECT_TRUE(TestGame::shows("icon_skill_0") && TestGame::shows("icon_skill_3"));
    for (const Point control : {Point{100, 479}, TestGame::all<Tower_slot>().front()->position(), Point{32, 30}}) {
        Gamevars.active[Skill::entrapment] = true;
        game.tap(control);
        game.tap(aim);
        EXPECT_FALSE(Gamevars.attacked_active[Skill::entrapment]);
    }
}

TEST_F(Skills, EachCoolsForItsOwnTimeAndCanBeBoughtBack) {
    const struct {
        Skill skill;
        int frames;
        // The seconds fit the frames at 60 to the second, rounded: 2500 / 60 = 41.7 shows as 42,
        // and 2000 / 60 = 33.3 as 33.
        const char* seconds;
        int price;
    } skills[] = {{Skill::lightning, 2500, "42", 1000},
                  {Skill::entrapment, 2000, "33", 700},
                  {Skill::eggnition, 3000, "50", 500},
                  {Skill::headKnock, 4000, "67", 850}};
    for (const auto& [skill, frames, seconds, price] : skills) {
        cast(skill);
        EXPECT_TRUE(TestGame::showsText(seconds));
        hand.tapSkill(skill);
        Gamevars.gamemoney = price - 1;
        game.tap("add_coin7");
        EXPECT_THAT(game.sounds(), Contains("_no_money"));
        ++Gamevars.gamemoney;
        game.tap("add_coin7");
        game.frames();
        EXPECT_EQ(Gamevars.gamemoney, 0);
        EXPECT_FALSE(TestGame::shows("box keterangan") || TestGame::shows("icon_skill_8"));

        cast(skill);
        game.frames(frames - 3);
        EXPECT_TRUE(Gamevars.attacked_active[skill]);
        game.frames();
        EXPECT_FALSE(Gamevars.attacked_active[skill]);
    }
}

TEST_F(Skills, TheRestoreBoxClosesWithTheCooldownAndAHeldRestoreCostsNothing) {
    cast(Skill::entrapment);
    hand.tapSkill(Skill::entrapment);
    // Pressed and held, so the cooldown of 2000 frames runs out before the finger lifts; the money
    // must stay at level 10's opening 1600.
    game.press(Scene::capture().picture("add_coin7")->at);
    game.frames(2000);
    EXPECT_FALSE(TestGame::shows("box keterangan"));
    game.release(aim);
    game.frames();
    EXPECT_EQ(Gamevars.gamemoney, 1600);
}

TEST(NewSkill, BlinksOnItsLevelUntilTappedAndTheLaterOnesStayLocked) {
    TestGame game(3);
    EXPECT_EQ(std::ranges::count(TestGame::pictures(), "lock 38_38"), 2);
    // The blink alternates icons 3 and 2, so both must turn up in turn; after the tap, icon 3 has
    // to stay away for 30 frames.
    ASSERT_TRUE(game.framesUntil([] { return TestGame::shows("icon_skill_3"); }, 10));
    game.frames(10);
    EXPECT_TRUE(TestGame::shows("icon_skill_2"));

    Hand hand(game);
    hand.tapSkill(Skill::eggnition);
    EXPECT_THAT(game.sounds(), testing::IsEmpty());
    hand.tapSkill(Skill::lightning);
    EXPECT_FALSE(game.framesUntil([] { return TestGame::shows("icon_skill_3"); }, 30));
}

}  // namespace
