/*
 * Pins the timing, damage, targeting and aim of the attack towers by stepping them frame by frame
 * against dummies that neither walk nor die. Most tests set up a fresh Battlefield for each table
 * row, place the dinosaurs before the tower, run a counted number of frames, and compare the
 * sounds, the damage or the tower's own state. The counts are exact, so one frame more or less in
 * the setup shifts the expected numbers. The tests about leaving dinosaurs rest on two more
 * things: whatever stands higher on the field updates first, and the pool hands a departed
 * dinosaur's object to the next of its species.
 */
#include "towers/Battlefield.h"
#include "towers/attack/Ground_earthquake.h"
#include "towers/shots/ArcingShots.h"

using testing::ElementsAre;
using testing::IsEmpty;
using enum TowerKey;

namespace {

constexpr SpeciesKey flyer = SpeciesKey::littlepterodactyl;

// The death is not carried out here but in a following update, so a caller has to run frames
// before the towers can react. The place is 340 left of the middle and 150 below it, so that the
// dinosaur does not become a target itself.
void killADinosaurFarAway() { placeDino(SpeciesKey::babyiguanadon, {40, 480}).livepoint = 0; }

// Frame 1 is the one in which the tower takes its node and finds the target.
TEST(AttackTower, EachNodeFiresOnItsOwnBeat) {
    // The gaps between the numbers are the cycles: arrow_hut fires at 18, 110 and 202, so every 92
    // frames. arrow_blaster fires five arrows 5 frames apart, from 3 to 23, and starts over at 80,
    // which is 77 after its first.
    const struct {
        TowerKey key;
        const char* sound;
        std::vector<int> frames;
    } cases[] = {
        {arrow_hut, "_arrow", {18, 110, 202}},   {dual_arrow_hut, "_arrow", {4, 49, 94}},
        {poison_spear, "_arrow", {18, 110}},     {arrow_blaster, "_arrow", {3, 8, 13, 18, 23, 80}},
        {power_arrow, "_power_arrow", {2, 127}}, {acid_spray, "_acid_spray", {6, 157}},
        {toxic_spurt, "_arrow", {2, 12, 22}},    {fire_hut, "_fire", {36, 91}},
        {torch_tosser, "_fire", {21, 161}},      {fire_burner, "_fire", {2, 12}},
        {fire_burst, "_fire", {2, 52}},          {fireball_launcher, "_fire", {1, 46, 91}},
        {tnt_tower, "_tnt", {1, 122}},           {stone_hut, "_stone", {18, 220, 422}},
        {stone_javelin, "_stone", {18, 220}},    {stone_ball, "_stone", {18, 110}},
        {stone_sniper, "_stone", {18, 220}},     {multitarget, "_stone", {2, 253}},
        {earthshaker, "_earthshaker", {2, 153}},
    };
    for (const auto& [key, sound, frames] : cases) {
        Battlefield game;
        game.dummy({70, 0});
        game.tower(key);
        // Runs only up to the last expected frame. A sound too many before it fails the row, but
        // nothing is said about what follows.
        EXPECT_EQ(game.framesWithSound(sound, frames.back()), frames) << towerKeyNames[key];
    }
}

TEST(AttackTower, FirstHitDoesTheNodesDamageWithTheShopsUpgrade) {
    // fire_burst and stone_sniper are not in this table because their damage varies from shot to
    // shot; the next test covers them.
    const std::pair<TowerKey, double> cases[] = {
        {arrow_hut, 52},  {dual_arrow_hut, 65}, {poison_spear, 78},       {arrow_blaster, 52}, {power_arrow, 130},
        {acid_spray, 97}, {toxic_spurt, 45},    {fire_hut, 32},           {torch_tosser, 104}, {fire_burner, 26},
        {tnt_tower, 117}, {sun_tower, 19},      {fireball_launcher, 156}, {stone_hut, 120},    {stone_javelin, 200},
        {stone_ball, 68}, {multitarget, 200},   {earthshaker, 80},        {smasher, 500},
    };
    for (const auto& [key, damage] : cases) {
        Battlefield game(bought({{&Progress::upgradetower1damage, 30}, {&Progress::upgradetower2damage, 30}}));
        const Dino& dino = game.dummy({70, -30});
        game.tower(key);
        // Stops in the first frame with damage, so that later hits do not add to the sum. If
        // nothing lands within 100 frames the damage stays 0 and the comparison below fails.
        game.framesUntil([&] { return damageTaken(dino) > 0; }, 100);
        EXPECT_EQ(damageTaken(dino), damage) << towerKeyNames[key];
    }
}

// Takes one sample per cycle over 400 cycles. For fire_burst a share of 0.25 means about 100
// critical shots, and the tolerance of 0.06 allows about 24 more or fewer.
TEST(AttackTower, SomeShotsAreCritical) {
    const struct {
        TowerKey key;
        DamageClass shots;
        double plain, critical, share;
    } cases[] = {{fire_burst, DamageClass::Fire1, 100, 250, 0.25}, {stone_sniper, DamageClass::Stone3, 300, 1200, 0.2}};
    constexpr int cycles = 400;
    for (const auto& [key, shots, plain, critical, share] : cases) {
        Battlefield game;
        game.dummy({70, 0});
        const AttackTower& tower = game.tower(key);
        // The tower takes its node in this frame, before its cycle length is asked for.
        game.frames();
        std::map<double, int> seen;
        for (int cycle = 0; cycle < cycles; ++cycle) {
            game.frames(tower.cycleLength());
            ++seen[Gamevars.damagepeluru[shots]];
        }
        // The two values must account for every cycle, so a third damage value fails here even if
        // the share is right.
        EXPECT_EQ(seen[plain] + seen[critical], cycles);
        EXPECT_NEAR(1.0 * seen[critical] / cycles, share, 0.06);
    }
}

// Offsets are from the tower, and y grows downwards. A flyer's shadow lies below its body, so one
// that flies 190 above stone_hut is in range while one 130 below is not. The square of acid_spray
// shows in its two rows: 115 both across and down is attacked, although that is about 163 away in
// a straight line, but 125 straight across is not.
TEST(Targeting, EachLineHasItsOwnIdeaOfWhatIsInRange) {
    const struct {
        TowerKey key;
        DinoStart start;
        SpeciesKey species;
        bool attacks;
    } cases[] = {
        // A true 96 reads as 100, and 97 as more.
        {poison_spear, {.at = Point{96, 0}}, SpeciesKey::iguanadon, true},
        {poison_spear, {.at = Point{97, 0}}, SpeciesKey::iguanadon, false},
        // A flyer is measured at its shadow.
        {stone_hut, {.at = Point{0, -190}}, flyer, true},
        {stone_hut, {.at = Point{0, 130}}, flyer, false},
        {arrow_hut, {.at = Point{0, -140}}, flyer, true},
        {fire_hut, {.at = Point{30, 0}}, flyer, false},
        {tnt_tower, {.at = Point{30, 0}}, flyer, false},
        {arrow_hut, {.at = Point{30, 0}, .egg = true}, SpeciesKey::babybrachiosaurus, false},
        {multitarget, {.at = Point{30, 0}, .egg = true}, SpeciesKey::babybrachiosaurus, false},
        {fire_hut, {.at = Point{30, 0}, .egg = true}, SpeciesKey::babybrachiosaurus, true},
        {stone_hut, {.at = Point{30, 0}, .egg = true}, SpeciesKey::babybrachiosaurus, true},
        // The spray watches a square.
        {acid_spray, {.at = Point{115, 115}, .egg = true}, SpeciesKey::babybrachiosaurus, true},
        {acid_spray, {.at = Point{125, 0}}, SpeciesKey::iguanadon, false},
    };
    for (int row = 0; const auto& [key, start, species, attacks] : cases) {
        Battlefield game;
        Dino& dino = spawnDino(species, {.point = 1, .at = game.middle + *start.at, .egg = start.egg});
        dino.awalspeed = dino.speed = 0;
        dino.setPosition(game.middle + *start.at);
        // The dinosaur has its first update before the tower exists. The tower then gets a single
        // frame, in which it must both take its node and find the target.
        game.frames();
        const AttackTower& tower = game.tower(key);
        game.frames();
        EXPECT_EQ(tower.targeting, attacks) << "row " << row;
        ++row;
    }
}

TEST(Targeting, TakesWhoeverIsNearestTheGateAndHoldsOnUntilAnyDeath) {
    Battlefield game;
    game.dummy({40, 0});
    Dino& topLeft = game.dummy({-20, -90});
    const AttackTower& tower = game.tower(arrow_hut);
    game.frames();
    EXPECT_EQ(tower.targeted.get(), &topLeft) << "a tie goes by the index's order";

    Dino& leader = game.dummy({60, 20});
    // This puts it ahead of the two others on the way to the gate, so a new search would choose
    // it. The 100 frames are longer than arrow_hut's cycle of 92, so the old target is also kept
    // across the end of a cycle.
    leader.total_move = 500;
    game.frames(100);
    EXPECT_EQ(tower.targeted.get(), &topLeft);

    const int countBefore = tower.count;
    killADinosaurFarAway();
    // Of these two frames one advances the cycle and the other goes to the new search, which is
    // why count grows by 1 and not by 2.
    game.frames(2);
    EXPECT_EQ(tower.targeted.get(), &leader);
    EXPECT_EQ(tower.count, countBefore + 1) << "the cycle goes on, having lost the one step of the search";

    // Moves the target far out of range in the middle of the cycle.
    leader.x += 200;
    // Stops one step short of the end of the cycle. The two frames further down then cover the
    // end, where the target is dropped, and the search that finds the next one.
    game.frames(tower.cycleLength() - tower.count - 1);
    EXPECT_EQ(tower.targeted.get(), &leader) << "the range is tested only when the cycle ends";
    game.frames(2);
    EXPECT_EQ(tower.targeted.get(), &topLeft);
}

// The body hovers 140 above the tower, out of its reach, while the shadow is within it. The two
// tests disagree, so the target is lost at the end of the cycle and found again a step later.
TEST(Targeting, AFlyerIsChosenByItsShadowButKeptOnlyWhileItIsItselfInRange) {
    Battlefield game;
    game.dummy({0, -140}, flyer);
    const AttackTower& tower = game.tower(arrow_hut);
    game.frames(tower.cycleLength());
    EXPECT_TRUE(tower.targeting);
    game.frames();
    EXPECT_FALSE(tower.targeting) << "dropped as its cycle ends";
    game.frames();
    EXPECT_TRUE(tower.targeting) << "and chosen again in the next step";
}

TEST(Targeting, DeathsDoNotDisturbTheTntTowerOrTheEarthShaker) {
    for (const auto& [key, sound, frame] : {std::tuple{tnt_tower, "_tnt", 112}, {earthshaker, "_earthshaker", 143}}) {
        Battlefield game;
        game.dummy({50, 0});
        game.tower(key);
        game.frames(10);
        killADinosaurFarAway();
        // Ten frames have already run, so the second beats at 122 and 153 in the beat table fall
        // on 112 and 143 here. A search restarted by the death would move them.
        EXPECT_THAT(game.framesWithSound(sound, 160), ElementsAre(frame));
    }
}

TEST(AttackTower, AStunHoldsTheCycleAndASecondRoarAddsNothing) {
    Battlefield game;
    game.dummy({70, 0});
    AttackTower& tower = game.tower(arrow_hut);
    const auto showsStun = [&] {
        return std::ranges::any_of(game.pictures(), [](const auto& name) { return name.starts_with("tower_blocked"); });
    };
    tower.requestStun();
    EXPECT_THAT(game.framesWithSound("_arrow", 100), IsEmpty());
    EXPECT_TRUE(showsStun());

    tower.requestStun();
    // The first shot is due in frame 18 and the stun holds it back by 179, to frame 197, which is
    // the 97th of this second hundred. If the second roar counted, the shot would come later or
    // not at all within these frames.
    EXPECT_THAT(game.framesWithSound("_arrow", 100), ElementsAre(18 + 179 - 100));
    EXPECT_FALSE(showsStun());
}

TEST(AttackTower, AnUpgradeRestartsTheCycleAndTheDualArchersTakeTurns) {
    Battlefield game;
    game.dummy({0, 100});
    AttackTower& tower = game.tower(arrow_hut);
    game.frames(10);
    tower.towerMode = 2;
    tower.loadMode = true;

    // Frame 4 is the first beat of dual_arrow_hut, counted from the upgrade and not from the ten
    // frames before it. The 45 frames in the loop are its distance between shots, so each round
    // sees one arrow in the frame that made it, with the previous one already gone.
    game.frames(4);
    EXPECT_FALSE(game.shows("tower_arrow hut 100_100"));
    for (const double side : {7, -8, 7}) {
        ASSERT_EQ(game.all<Peluru1>().size(), 1U);
        EXPECT_EQ(game.all<Peluru1>().back()->transform.position(), (game.middle + Point{side, -36}));
        game.frames(45);
    }
}

// Targets on the right use the pictures named left as well. A target exactly level with fire_hut
// counts as above it: at {-50, 0} the figure faces up, and one step lower, at {-50, 1}, it faces
// down.
TEST(AttackTower, ItsFigureTurnsToTheTarget) {
    const struct {
        TowerKey key;
        Point target;
        const char* picture;
    } cases[] = {
        {arrow_hut, {50, -50}, "stoneman_left_up_1"},        {arrow_hut, {0, -50}, "stoneman_backward_1"},
        {fire_hut, {-50, 0}, "stoneman_left_up_1"},          {fire_hut, {-50, 1}, "stoneman_left_bottom_1"},
        {stone_hut, {0, 50}, "stoneman_forward_1"},          {stone_hut, {50, 50}, "stoneman_left_bottom_1"},
        {stone_hut, {50, 0}, "stoneman_forward_2"},          {stone_sniper, {50, 0}, "stoneman_stonesniper_28"},
        {stone_sniper, {50, 50}, "stoneman_stonesniper_28"}, {stone_sniper, {-50, -50}, "stoneman_stonesniper_16"},
    };
    for (const auto& [key, target, picture] : cases) {
        Battlefield game;
        game.dummy(target);
        game.tower(key);
        game.frames(30);
        EXPECT_TRUE(game.shows(picture)) << picture;
    }
}

TEST(AreaNodes, MultitargetThrowsAtFiveAndTntBlastsAll) {
    for (const auto& [key, expected] : {std::pair{multitarget, 5}, {tnt_tower, 7}}) {
        Battlefield game;
        // They stand at x from -60 to 60, so the farthest is about 72 away and all seven are in
        // range.
        for (int dino = 0; dino < 7; ++dino) game.dummy({-60.0 + 20 * dino, 40});
        game.tower(key);
        // Covers one strike only: the second beats are at 253 for multitarget and 122 for
        // tnt_tower. A longer run would let multitarget reach more than five.
        game.frames(100);
        EXPECT_EQ(std::ranges::count_if(Gamevars.dino_holder, [](Dino* dino) { return damageTaken(*dino) > 0; }),
                  expected);
    }
}

TEST(AreaNodes, TheEarthShakerStrikesBeyondItsCircleButCracksOnlyWithinIt) {
    Battlefield game;
    // The holder keeps corners, and a crack appears 32 further right and down. The first place so
    // gives a crack at {96, 0}, just within the circle, and the second would give one at {97, 0},
    // just outside.
    Gamevars.earthquake_holder = {game.middle + Point{64, -32}, game.middle + Point{65, -32}};
    Dino &collected = game.dummy({140, 0}), &tooFar = game.dummy({-148, 0});
    game.tower(earthshaker);
    game.frames(25);
    // Out of reach before the strike but after the victims were collected, so the damage below
    // shows that the strike goes by that list and not by the position at the time.
    collected.x += 200;
    EXPECT_THAT(game.all<Ground_earthquake>(), IsEmpty());

    game.frames(48);
    EXPECT_EQ(damageTaken(collected), 80);
    EXPECT_EQ(damageTaken(tooFar), 0);
    ASSERT_EQ(game.all<Ground_earthquake>().size(), 1U);
    EXPECT_EQ(game.all<Ground_earthquake>()[0]->position(), (game.middle + Point{96, 0}));
    game.frames();
    EXPECT_THAT(game.all<Ground_earthquake>(), IsEmpty());
}

// Found in play: a victim that reached a gate in between had its object taken by the next dinosaur of its species,
// which took the strike at the far end of the field.
TEST(AreaNodes, AVictimThatLeavesBeforeTheStrikeIsNotStruckInItsNextLife) {
    for (const TowerKey key : {earthshaker, multitarget}) {
        SCOPED_TRACE(towerKeyNames[key]);
        Battlefield game;
        Dino& leaver = game.dummy({70, 0});
        const Dino& stayer = game.dummy({-70, 0});
        const AttackTower& tower = game.tower(key);
        // The leaver must have been collected as a victim before it goes, so the test waits for
        // the tower to find its target.
        ASSERT_TRUE(game.framesUntil([&] { return tower.targeting; }, 5));
        putOnGate(leaver);
        game.frames();
        // Without the same object coming back, the checks below would prove nothing.
        ASSERT_EQ(&placeDummy({700, 480}), &leaver);
        game.frames(100);
        // The stayer's damage shows that the strike did take place.
        EXPECT_GT(damageTaken(stayer), 0);
        EXPECT_EQ(damageTaken(leaver), 0);
    }
}

// Below the road's last straight and in reach of the gate, so that a building here updates after a dinosaur that
// leaves there, in the same frame.
constexpr Point besideGate{760, 190};
// Out of every reach from there, and higher up, so that it still updates first when it has been moved.
constexpr Point farAbove{400, 100};

// On the near edge of the gate, from wherever it stood, so that it leaves in its next update.
void stepOntoGate(Dino& dino) {
    const Rect gate = Functions.world->ofType(EntityType::gate).front()->hitbox();
    dino.setPosition({gate.x, gate.centre().y});
}

// Found in play: a tower that searched after the leaver found it where it had stood, took it, and aimed at the gate
// from then on; a pile or the acid spray went off for it.
TEST(Leaver, NothingThatSearchesLaterInTheFrameFindsIt) {
    const std::pair<TowerKey, const char*> cases[] = {
        {fire_hut, "_fire"},         {stone_javelin, "_stone"}, {sun_tower, "_sun_tower"},
        {acid_spray, "_acid_spray"}, {corrupt_root, "_root"},
    };
    for (const auto& [key, sound] : cases) {
        Battlefield game;
        Dino& leaver = placeDummy(farAbove);
        placeBuilding(key, besideGate);
        // Lets the building start while the leaver is still out of reach. In the next frame the
        // leaver updates first and goes, and the building searches after it, with the leaver
        // standing on the gate within its range.
        game.frames(2);
        stepOntoGate(leaver);
        EXPECT_THAT(game.framesWithSound(sound, 100), IsEmpty()) << towerKeyNames[key];
    }
}

void throughTheGate(Battlefield& game, Dino& dino) {
    stepOntoGate(dino);
    game.frames();
}

// Without a word to the towers, so that only the reference can tell.
void takenAway(Battlefield& /*game*/, Dino& dino) { Functions.world->remove(dino); }

// However its target goes, a tower turns within the cycle to the one still in its range, as at a death.
TEST(Leaver, ATowersTargetNeverReachesTheNextDinosaurThatItsObjectBecomes) {
    const struct {
        TowerKey key;
        Point from;
        void (*leave)(Battlefield&, Dino&);
    } cases[] = {
        {stone_javelin, farAbove, throughTheGate},
        {fire_hut, farAbove, throughTheGate},
        {stone_javelin, besideGate + Point{0, -30}, takenAway},
        {arrow_hut, besideGate + Point{0, -30}, takenAway},
    };
    for (int row = 0; const auto& [key, from, leave] : cases) {
        Battlefield game;
        const Dino& stayer = placeDummy(besideGate + Point{0, 40});
        Dino& leaver = placeDummy(from);
        // Further along than the stayer, so the tower prefers it as soon as both are in range.
        leaver.total_move = 500;
        placeBuilding(key, besideGate);
        game.frames(2);
        // The last two rows start with the leaver in range, so there it is already the target when
        // it is taken away. In the first two it comes into range only on the gate.
        leave(game, leaver);
        ASSERT_EQ(&placeDummy({100, 330}), &leaver) << "the pool hands the same object out again";
        EXPECT_TRUE(game.framesUntil([&] { return damageTaken(stayer) > 0; }, 60)) << "row " << row;
        // Longer than a full cycle of each tower here, the longest being stone_javelin's 202
        // frames, so that a reference left over would have time to strike.
        game.frames(300);
        EXPECT_EQ(damageTaken(leaver), 0) << "row " << row;
        ++row;
    }
}

// Found in play: the hum went on with no beam to make it, for as long as the lose window or a lesson showed, and after
// the dinosaur that the sun had just struck left at the gate before it took the hit.
TEST(SunTower, ItsHumIsHeardOnlyWhileABeamBurnsInARunningLevel) {
    const struct {
        const char* what;
        bool hitFirst;
        void (*then)(Battlefield&, Dino&);
    } cases[] = {
        {"struck and gone at once", false, [](Battlefield&, Dino& dino) { stepOntoGate(dino); }},
        {"the level lost", true, [](Battlefield&, Dino&) { Gamevars.playerlife = 0; }},
        {"a lesson", true, [](Battlefield&, Dino&) { Gamevars.overlays->showTutorial(3); }},
        {"the pause window", true, [](Battlefield& game, Dino&) { game.back(); }},
    };
    for (const auto& [what, hitFirst, then] : cases) {
        SCOPED_TRACE(what);
        Battlefield game;
        Dino& dino = placeDummy({760, 160});
        game.frames();
        // Higher up than the dinosaur, so that it shines on it before the dinosaur's own update in each frame.
        const AttackTower& tower = placeBuilding<AttackTower>(sun_tower, {700, 60});
        ASSERT_TRUE(game.framesUntil([&] { return tower.targeting; }, 5));
        // The first row needs the dinosaur to go before it has taken a hit, so it skips the ten
        // frames of burning. In the others the hum must first be heard, or the silence afterwards
        // would say nothing.
        if (hitFirst) {
            game.frames(10);
            ASSERT_TRUE(Gamevars.sun_tower_sfx.playing());
        }
        then(game, dino);
        int heard = 0;
        // Each frame is tested, not just the last, so a hum that starts late or sounds only
        // briefly is caught too.
        for (int frame = 0; frame < 600; ++frame) {
            game.frames();
            heard += Gamevars.sun_tower_sfx.playing() ? 1 : 0;
        }
        EXPECT_EQ(heard, 0);
    }
}

}  // namespace
