/*
 * Checks what support stones add to the buildings around them and what the corrupt piles do to
 * dinosaurs in range. A test places buildings by their offset from the middle, runs a frame or two
 * so that they take effect, and reads the numbers or statuses. Setting deletetower takes a
 * building away in the next frame, which is how the tests see an effect end. Exact frame counts
 * matter for the wild root, because its cycle runs in half frames.
 */
#include "dino/SkilledDino.h"
#include "towers/Battlefield.h"

using testing::ElementsAre;
using testing::IsEmpty;
using enum TowerKey;

namespace {

// Buildings placed this way work after a frame or two, whereas the stone started with build()
// below needs its 60 frames first.
Building& place(TowerKey key, Point fromMiddle = {}) { return placeBuilding(key, Battlefield::middle + fromMiddle); }

bool showsWindIcon() {
    return std::ranges::any_of(TestGame::pictures(), [](const auto& name) { return name.starts_with("effect_wind"); });
}

TEST(SupportStone, BonusesAndShopUpgradesAreEachRoundedDown) {
    // Shop upgrades in percent. Those of the first three lines act on the towers of their line,
    // and the last two on the wild root.
    const Progress lines = bought({{&Progress::upgradetower1damage, 30},
                                   {&Progress::upgradetower2damage, 30},
                                   {&Progress::upgradetower2range, 20},
                                   {&Progress::upgradetower3speed, 30},
                                   {&Progress::upgradestunrange, 20},
                                   {&Progress::upgradestuncooldown, 20}});
    // The level is a percentage of the stone's own share. At 10 the range stone gives 22 percent
    // instead of 20, so the smasher goes from 200 to 244, and at 30 it gives 26 percent, which
    // makes 252.
    const auto stones = [](int level) {
        return bought({{&Progress::upgradepasif1speed, level},
                       {&Progress::upgradepasif2damage, level},
                       {&Progress::upgradepasif3range, level}});
    };
    // Each bonus is taken from the plain number and rounded down by itself. The toxic spurt has 35
    // damage: 30 percent from the shop adds 10, the stone's 10 percent adds 3, which makes 48.
    // Adding up to 40 percent first would give 49.
    const struct {
        TowerKey key;
        Progress progress;
        std::array<int, 3> rangeDamageReload;
    } cases[] = {
        {arrow_hut, {}, {132, 44, 57}},         {toxic_spurt, lines, {180, 48, 8}},
        {fire_hut, lines, {126, 34, 15}},       {stone_hut, lines, {192, 132, 84}},
        {corrupt_root, lines, {168, 0, 165}},   {corrupt_ice, lines, {144, 0, 0}},
        {smasher, stones(10), {244, 555, 109}}, {smasher, stones(30), {252, 565, 102}},
    };
    for (const auto& [key, progress, expected] : cases) {
        Battlefield game(progress);
        // BonusReceiver covers both towers and piles, so one table can hold them all.
        const auto& receiver = placeBuilding<BonusReceiver>(key, game.middle);
        place(support_speed, {-64, 0});
        place(support_damage, {64, 0});
        // A second stone of the same kind adds nothing: the arrow hut has 44 damage, not 48.
        place(support_damage, {64, 64});
        place(support_range, {0, 64});
        game.frames();
        EXPECT_EQ((std::array{receiver.range(), receiver.damage(), receiver.reload()}), expected) << towerKeyNames[key];
    }
}

// Each stone changes one number; the cycle is in steps, of which the fireball launcher makes two a frame.
TEST(SupportStone, EveryNodeTakesEachStonesShareOfItsOwnNumbers) {
    // Range, damage and cycle.
    using Numbers = std::array<int, 3>;
    const struct {
        TowerKey key;
        Numbers plain, withStones;
    } cases[] = {
        {arrow_hut, {110, 40, 92}, {132, 44, 74}},       {dual_arrow_hut, {150, 50, 45}, {180, 55, 33}},
        {poison_spear, {100, 60, 92}, {120, 66, 74}},    {arrow_blaster, {120, 40, 77}, {144, 44, 59}},
        {power_arrow, {150, 100, 125}, {180, 110, 94}},  {acid_spray, {120, 75, 150}, {144, 82, 113}},
        {toxic_spurt, {150, 35, 10}, {180, 38, 8}},      {fire_hut, {90, 25, 55}, {108, 27, 50}},
        {torch_tosser, {120, 80, 140}, {144, 88, 110}},  {fire_burner, {100, 20, 10}, {120, 22, 8}},
        {fire_burst, {120, 100, 50}, {144, 110, 38}},    {fireball_launcher, {120, 120, 90}, {144, 132, 68}},
        {tnt_tower, {90, 90, 120}, {108, 99, 90}},       {sun_tower, {250, 15, 5}, {300, 16, 4}},
        {stone_hut, {160, 120, 202}, {192, 132, 156}},   {stone_javelin, {250, 200, 202}, {300, 220, 156}},
        {stone_ball, {150, 80, 92}, {180, 88, 74}},      {stone_sniper, {275, 300, 202}, {330, 330, 156}},
        {multitarget, {150, 200, 250}, {180, 220, 188}}, {earthshaker, {100, 80, 150}, {120, 88, 119}},
        {smasher, {200, 500, 150}, {240, 550, 113}},
    };
    // This is the cycle the tower really runs through, not the reload figure that the test above
    // reads.
    const auto numbersOf = [](const AttackTower& tower) {
        return Numbers{tower.range(), tower.damage(), tower.cycleLength()};
    };
    for (const auto& [key, plain, withStones] : cases) {
        SCOPED_TRACE(towerKeyNames[key]);
        Battlefield game;
        // The tower on the left is the control. The nearest stone is 336 px from it, far out of
        // reach, while the other tower has all three stones at 64 px.
        const AttackTower &alone = game.tower(key, {-200, 0}), &helped = game.tower(key, {200, 0});
        place(support_speed, {136, 0});
        place(support_damage, {264, 0});
        place(support_range, {200, 64});
        game.frames();
        EXPECT_EQ(numbersOf(alone), plain);
        EXPECT_EQ(numbersOf(helped), withStones);
    }
}

TEST(SupportStone, ReachesStandingTowersWhenFinishedAndNewOnesAtOnce) {
    Battlefield game;
    // The reach ends between these two distances, 124 and 126 px.
    const AttackTower &standing = game.tower(arrow_hut, {124, 0}), &tooFar = game.tower(arrow_hut, {-126, 0});
    build(BuildingKind::Pasif2, placeSlot(game.middle));
    // One frame before the stone is finished, the standing tower still has its plain 40, but a
    // tower placed now gets its 44 straight away.
    game.frames(59);
    EXPECT_EQ(standing.damage(), 40);
    EXPECT_EQ(game.tower(arrow_hut, {0, 64}).damage(), 44);

    game.frames();
    EXPECT_EQ(standing.damage(), 44);
    EXPECT_EQ(tooFar.damage(), 40);
}

// The stones are sold one by one to show that losing the first does not cancel the bonus while the
// second still reaches the tower. The cycle returns from 74 to 92 steps only with the last one,
// and a stone placed later brings the bonus back.
TEST(SupportStone, ATowerHasTheBonusWheneverAStoneOfThatKindReachesIt) {
    Battlefield game;
    const AttackTower& tower = game.tower(arrow_hut);
    Building &first = place(support_speed, {64, 0}), &second = place(support_speed, {-64, 0});
    game.frames();

    first.deletetower = true;
    game.frames();
    EXPECT_EQ(tower.cycleLength(), 74);
    EXPECT_TRUE(showsWindIcon());

    second.deletetower = true;
    game.frames();
    EXPECT_EQ(tower.cycleLength(), 92);
    EXPECT_FALSE(showsWindIcon());

    place(support_speed, {0, 64});
    game.frames();
    EXPECT_EQ(tower.cycleLength(), 74);
    EXPECT_TRUE(showsWindIcon());
}

TEST(CorruptPile, HoldsItsStatusOnlyWhileInRangeAndUnsold) {
    for (const auto& [key, status] : {std::pair{corrupt_ice, &Dino::slowes}, {corrupt_armor, &Dino::reducearmor}}) {
        SCOPED_TRACE(towerKeyNames[key]);
        Battlefield game;
        // One walks and one flies, and they stand slightly above and slightly below the pile, so
        // the status has to reach both kinds on both sides.
        Dino &staying = game.dummy({100, -5}), &leaving = game.dummy({-100, 5}, SpeciesKey::littlepterodactyl);
        Building& pile = place(key);
        game.frames(2);
        EXPECT_TRUE(staying.*status && leaving.*status);

        // This takes it from 100 to 130 px, past the pile's range of 120.
        leaving.x -= 30;
        game.frames(2);
        EXPECT_TRUE(staying.*status);
        EXPECT_FALSE(leaving.*status);

        pile.deletetower = true;
        game.frames(2);
        EXPECT_FALSE(staying.*status);
    }
}

// A second freezing pile that finds the dinosaur just beyond its range takes the ice off in every frame, before the
// dinosaur's update or after it, as it is drawn above or below it, and the first pile asks for the ice again.
TEST(CorruptPile, TheIceHoldsTheSkillWhicheverOtherPileFindsTheDinosaur) {
    // The further piles are 140 px from the dinosaur, 20 px outside their range. They stand level
    // with it, below, above, or on both sides.
    const std::vector<Point> otherPiles[] = {{}, {{140, 0}}, {{0, 140}}, {{0, -140}}, {{0, 140}, {0, -140}}};
    const struct {
        SpeciesKey species;
        bool waits;
    } cases[] = {{SpeciesKey::babyrex, true},
                 {SpeciesKey::brontosaurus, true},
                 {SpeciesKey::raptor, true},
                 {SpeciesKey::motherrex, false}};
    for (const auto& [species, waits] : cases) {
        for (const auto& others : otherPiles) {
            SCOPED_TRACE(testing::Message()
                         << speciesKeyNames[species] << ", more piles at " << testing::PrintToString(others));
            Battlefield game;
            place(corrupt_ice, {-90, 0});
            for (const Point at : others) place(corrupt_ice, at);
            auto& dino = dynamic_cast<SkilledDino&>(placeDummy(game.middle, species));
            // Far more than the 102 frames that run here, so that the count does not come to its
            // end and start anew.
            dino.randnextskill = 1000;
            // Slow enough to stay where it is.
            dino.awalspeed = 0.02;
            game.frames(2);

            // Read after two frames, when the ice already holds, so that the difference covers
            // frozen frames alone.
            const int counted = dino.countnextskill;
            game.frames(100);
            EXPECT_EQ(dino.countnextskill - counted, waits ? 0 : 100);
            EXPECT_DOUBLE_EQ(dino.speed, 0.01);
            // One picture of ice, however many piles have the dinosaur in view.
            EXPECT_EQ(std::ranges::count_if(TestGame::pictures(),
                                            [](const auto& name) { return name.starts_with("effect_ice_"); }),
                      1);
        }
    }
}

TEST(CorruptPile, TheWildRootRootsEveryoneInRangeTwiceAsOftenAsItsReloadSays) {
    Battlefield game;
    // At 130 px it is just out of range, and a root with nobody in range makes no sound at all.
    const Dino& outside = game.dummy({130, 0});
    Building& root = place(corrupt_root);
    EXPECT_THAT(game.framesWithSound("_root", 200), IsEmpty());
    // The first root is removed and a new one placed, so that the counting below starts with a
    // fresh cycle.
    root.deletetower = true;

    const Dino &first = game.dummy({100, 0}), &second = game.dummy({-100, 0});
    place(corrupt_root);
    game.frames(2);
    EXPECT_TRUE(first.stunroot && second.stunroot);
    EXPECT_FALSE(outside.stunroot);
    // The gaps of 150 and 151 frames fit a cycle with an odd number of steps, run at two steps a
    // frame.
    EXPECT_THAT(game.framesWithSound("_root", 460), ElementsAre(150, 300, 451));
}

// When a cycle ends in the first of its two steps, the second collects and the root comes a frame later.
TEST(CorruptPile, TheWildRootSparesTheNextDinosaurThatALeaversObjectBecomes) {
    Battlefield game;
    Dino& leaver = game.dummy({100, 0});
    place(corrupt_root);
    game.frames(2);
    // This stops at frame 450, after the targets for the root of frame 451 have been collected and
    // before it strikes. The leaver has to go in exactly this gap.
    ASSERT_THAT(game.framesWithSound("_root", 450), ElementsAre(150, 300));
    Functions.world->remove(leaver);
    // The newcomer stands far outside the range, so if it were rooted, that could only come from
    // the collected list.
    ASSERT_EQ(&placeDummy({-300, 100}), &leaver);
    EXPECT_THAT(game.framesWithSound("_root", 2), ElementsAre(1));
    game.frames();
    EXPECT_FALSE(leaver.stunroot);
}

}  // namespace
