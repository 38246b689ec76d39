/*
 * Fires shots without a tower on a test field and checks how long they fly, where they end and
 * whom they hurt. A case places dinosaurs relative to the middle, launches, runs frames until the
 * shots are gone and one more for the hits, then reads the losses. Objects are pooled, so one test
 * lets a target leave and come back as another dinosaur in the same object while a shot is under
 * way. The last test kills a dinosaur and lets skills, a bubble, a tower and piles act around the
 * body.
 */
#include <cmath>

#include "active_skills/Casting.h"
#include "towers/Battlefield.h"
#include "towers/shots/ArcingShots.h"
#include "towers/shots/HomingShots.h"
#include "towers/shots/Stone2.h"
#include "towers/shots/StraightShots.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The flying species. Dummies placed without a species serve as the walkers in the splash and
// fireball tests.
constexpr SpeciesKey flyer = SpeciesKey::littlepterodactyl;

class Shots : public testing::Test {
protected:
    // The braces fill the launch data by position, where the angle comes before the speed, the
    // reverse of the parameters here. The new shot is read from the end of the list, so nothing
    // else may be fired between the two lines.
    template <class Kind>
    Kind& launch(Dino* target, double speed = 0, double angle = 0) {
        shoot<Kind>({game.middle, angle, speed, target, 100});
        return *game.all<Kind>().back();
    }

    // The number, from 1, of the frame in which the last shot leaves.
    int framesInTheAir() {
        int frames = 0;
        // The list is checked before each frame, so a field without shots gives 0, and a shot that
        // stays gives 1000 instead of hanging the test.
        for (; !game.all<Shot>().empty() && frames < 1000; ++frames) game.frames();
        return frames;
    }

    // What each dinosaur has lost once the shots are gone and their hits resolved.
    std::vector<double> damages() {
        framesInTheAir();
        // A shot can be gone before its damage is booked, so the losses are read one frame later.
        game.frames();
        std::vector<double> lost;
        for (const Dino* dino : Gamevars.dino_holder) lost.push_back(damageTaken(*dino));
        return lost;
    }

    Battlefield game;
};

TEST_F(Shots, AnArrowComesDownOnItsTarget) {
    // The targets are equally far away, 100 px to the right, below and above, yet the flights take
    // 31, 32 and 28 frames. Earlier targets stay on the field, and the flag is read from the one
    // just aimed at.
    for (const auto& [at, frames] : {std::pair<Point, int>{{100, 0}, 31}, {{0, 100}, 32}, {{0, -100}, 28}}) {
        Dino& dino = game.dummy(at);
        dino.setHitbox(20, 20, 10, 20);
        launch<Peluru1>(&dino);
        EXPECT_EQ(framesInTheAir(), frames);
        EXPECT_TRUE(dino.attackedPeluru1);
    }
}

TEST_F(Shots, AMissedArrowLiesAWhileAndFireGoesOut) {
    // Over 100 px an arrow and a fire both fly 34 frames. The fire is gone then, while the arrow
    // stays for 59 more, 93 in all.
    const struct {
        bool fire;
        double distance;
        int frames;
    } cases[] = {{false, 100, 34 + 59}, {true, 50, 24}, {true, 100, 34}, {true, 200, 47}};
    for (const auto& [fire, distance, frames] : cases) {
        Dino& dino = game.dummy({distance, 0});
        // With no life left before the launch, the target cannot be hit, so every shot here is a
        // miss.
        dino.livepoint = 0;
        (fire ? shoot<Fire1> : shoot<Peluru1>)({.from = game.middle, .target = &dino});
        game.frames(10);
        // The 200 paused frames outlast the longest case, 93. If shots aged during a pause, they
        // would be gone by its end and the count would stop at 10.
        Gamevars.gamepause = true;
        game.frames(200);
        Gamevars.gamepause = false;
        EXPECT_EQ(10 + framesInTheAir(), frames);
        EXPECT_THAT(game.sounds(), testing::Each(testing::Not(testing::AnyOf("_blood", "_flame"))));
    }
}

TEST_F(Shots, ALongThrowFromTheTopRowIsNotLostAboveTheScreen) {
    // Screen coordinates, unlike the offsets from the middle that game.dummy takes. The throw
    // starts 45 px below the top edge and has 254 px to cover, and the full 300 must arrive.
    Dino& dino = placeDummy({350, 160});
    game.frames();
    shoot<Stone3>({.from = {96, 45}, .target = &dino, .damage = 300});
    EXPECT_THAT(damages(), ElementsAre(300));
}

// Thrown from the middle with 100 damage.
Launch from(Dino* target, double speed = 0, double angle = 0) {
    // The same launch as that of the Shots fixture, for the tests that make a Battlefield of their
    // own for each case.
    return {.from = Battlefield::middle, .angle = angle, .speed = speed, .target = target, .damage = 100};
}

// At another dinosaur, from which the bounce can reach the one given when that comes back.
void throwBallThatMayBounceTo(Battlefield& game, Dino& /*bounce*/) { shoot<Stone2>(from(&game.dummy({80, 0}))); }

// The dinosaur leaves at the gate, and its object comes back as the next one of its species on the other side.
TEST(NextLife, NoShotReachesTheDinosaurThatItsTargetsObjectBecomes) {
    using Fire = void (*)(Battlefield&, Dino&);
    // In the bounce case the ball is thrown at a helper 80 px out, and the dinosaur under test
    // returns at 125, only 45 px from it and so within a bounce. The bubble's newcomer stands at
    // 60 px on the way down, in front of the place that was left.
    const struct {
        const char* shot;
        Point at, comesBackAt;
        Fire fire;
    } cases[] = {
        {"an arrow", {100, 0}, {-100, 0}, [](Battlefield&, Dino& dino) { shoot<Peluru1>(from(&dino)); }},
        {"a ball", {100, 0}, {-100, 0}, [](Battlefield&, Dino& dino) { shoot<Stone2>(from(&dino)); }},
        {"a ball's bounce", {170, 0}, {125, 0}, throwBallThatMayBounceTo},
        {"acid", {150, 0}, {-150, 0}, [](Battlefield&, Dino& dino) { shoot<Peluru6>(from(&dino, 6)); }},
        {"a boulder", {150, 0}, {-150, 0}, [](Battlefield&, Dino& dino) { shoot<Stone4>(from(&dino, 15)); }},
        {"a bubble", {0, 110}, {0, 60}, [](Battlefield&, Dino&) { shoot<Peluru5>(from(nullptr, 8, 90)); }},
    };
    for (const auto& [shot, at, comesBackAt, fire] : cases) {
        Battlefield game;
        Dino& dino = game.dummy(at);
        fire(game, dino);
        // The shot has to be under way, with its target chosen, before the dinosaur leaves.
        game.frames(3);
        putOnGate(dino);
        game.frames();
        // The newcomer is placed inside the assertion. If it were another object, a loss of 0
        // would prove nothing, so the case stops here.
        ASSERT_EQ(&game.dummy(comesBackAt), &dino) << "the pool hands the same object out again";
        game.framesUntil([] { return TestGame::all<Shot>().empty(); }, 300);
        game.frames();
        EXPECT_EQ(damageTaken(dino), 0) << shot;
    }
}

TEST_F(Shots, TheLatestShotOfAClassSetsTheDamageOfAll) {
    launch<Stone1>(&game.dummy({50, 0}));
    // Damage belongs to the class of shot, not to the single stone. This launch sets it to 7 while
    // the first stone is still flying with 100, and both targets lose 7.
    shoot<Stone1>({.from = game.middle, .target = &game.dummy({-200, 0}), .damage = 7});
    EXPECT_THAT(damages(), ElementsAre(7, 7));
}

// The target takes the full 100 and the walker 30 px beside it half. The walker 120 px away is out
// of reach, and the flyer is spared although it is only 20 px away.
TEST_F(Shots, ATorchSplashesTheWalkersAroundItsTarget) {
    Dino& target = game.dummy({100, 0});
    game.dummy({130, 0});
    game.dummy({220, 0});
    game.dummy({100, -20}, flyer);
    launch<Fire2>(&target);
    EXPECT_THAT(damages(), ElementsAre(100, 50, 0, 0));
}

// The dummy at 170 is placed before the one at 125, so a ball that took the first in the list
// instead of the nearest would fail. The losses fit 15 percent off before each hit, rounded up:
// 100 to 85, 72.25 to 73, 62.05 to 63. The dummy at 215 is as near as the others were, but the
// three hits are used up.
TEST_F(Shots, ABallBouncesToTheNearestTwiceAndWeakens) {
    Dino& first = game.dummy({80, 0});
    game.dummy({170, 0});
    game.dummy({125, 0});
    game.dummy({215, 0});
    launch<Stone2>(&first);
    EXPECT_THAT(damages(), ElementsAre(85, 63, 73, 0));
}

TEST_F(Shots, ABallEndsWhenNobodyIsNearOrItsTargetDies) {
    Dino& lonely = game.dummy({80, 0});
    // The neighbour stands 120 px from the target, too far for a bounce.
    game.dummy({200, 0});
    launch<Stone2>(&lonely);
    EXPECT_THAT(damages(), ElementsAre(85, 0));

    // The same dinosaur is the target again, and now dies in mid-flight. The ball must end in the
    // very next frame, with the sound of a hit.
    launch<Stone2>(&lonely);
    game.frames(5);
    lonely.livepoint = 0;
    EXPECT_THAT(game.framesWithSound("_stone_ball_hit", 1), ElementsAre(1));
    EXPECT_THAT(game.all<Shot>(), IsEmpty());
}

// A ball's last throw ends with hits left when nobody is near enough to bounce to, and with none after its third hit.
// The pool hands the same ball out again for the next throw.
TEST(PooledBall, StartsEveryThrowWithItsThreeHits) {
    const std::pair<const char*, std::vector<double>> lastThrows[] = {
        {"found nobody to bounce to", {80}},
        {"made its three hits", {80, 125, 170}},
    };
    for (const auto& [lastThrow, struck] : lastThrows) {
        SCOPED_TRACE(lastThrow);
        Battlefield game;
        std::vector<Dino*> earlier;
        for (const double x : struck) earlier.push_back(&game.dummy({x, 0}));
        shoot<Stone2>(from(earlier.front()));
        // Kept to compare addresses: the second throw must get this same object, or the case would
        // say nothing about hits left over from the first.
        const Stone2* ball = game.all<Stone2>().back();
        game.framesUntil([] { return TestGame::all<Shot>().empty(); }, 300);
        // The struck dinosaurs have to go, or they would stand where the new row is placed and
        // draw the bounces.
        for (Dino* dino : earlier) Functions.world->remove(*dino);

        std::vector<Dino*> row;
        for (const double x : {80, 125, 170, 215}) row.push_back(&game.dummy({x, 0}));
        shoot<Stone2>(from(row.front()));
        ASSERT_EQ(game.all<Stone2>().back(), ball) << "the same ball";
        game.framesUntil([] { return TestGame::all<Shot>().empty(); }, 300);
        game.frames();
        std::vector<double> lost(row.size());
        std::ranges::transform(row, lost.begin(), [](const Dino* dino) { return damageTaken(*dino); });
        EXPECT_THAT(lost, ElementsAre(85, 73, 63, 0));
    }
}

// A second hit by the same arrow would show as 200. The last dummy, at 320 px, lies beyond the end
// of the flight.
TEST_F(Shots, APowerArrowHurtsEveryoneInItsWayOnce) {
    Dino& first = game.dummy({60, 10});
    for (const double x : {140, 220, 320}) game.dummy({x, 10});
    launch<Peluru4>(&first, 8);
    EXPECT_THAT(damages(), ElementsAre(100, 100, 100, 0));
}

// The latecomer stands nearer, at 60 px, and is placed after the launch, so the bubble must pass
// it to reach the one at 110. Leaving before frame 59 shows that it popped, since an unhindered
// bubble lasts 60.
TEST_F(Shots, ABubblePopsOnlyOnThoseWhoWereAroundAtItsLaunch) {
    const Dino& below = game.dummy({0, 110});
    launch<Peluru5>(nullptr, 8, 90);
    const Dino& latecomer = game.dummy({0, 60});
    EXPECT_LT(framesInTheAir(), 59);
    EXPECT_TRUE(below.attackedPeluru5);
    EXPECT_EQ(damageTaken(latecomer), 0);

    const Peluru5& stray = launch<Peluru5>(nullptr, 8, 0);
    EXPECT_EQ(framesInTheAir(), 60);
    // The bubble has left by now, but its pooled object still holds the last position. It covers
    // 120 px in 60 frames, far less than a steady 8 px a frame would give.
    EXPECT_EQ(stray.x, game.middle.x + 120);
}

// For this shot an angle of 90 points up the field, toward negative y, while for the bubble it
// points down.
TEST_F(Shots, AFireballPassesFlyersAndStopsAtTheFirstWalker) {
    game.dummy({0, -40}, flyer);
    game.dummy({0, -100});
    game.dummy({0, -160});
    launch<Fire3>(nullptr, 6, 90);
    EXPECT_THAT(damages(), ElementsAre(0, 100, 0));
}

TEST_F(Shots, TwoAcidsThatArriveTogetherBothCount) {
    Dino& dino = game.dummy({100, 0});
    launch<Peluru6>(&dino, 6);
    launch<Peluru6>(&dino, 6);
    EXPECT_THAT(damages(), ElementsAre(200));
}

// The removal comes before the first frame, so both acids have lost their target from the start.
// One that hung in the air would run into the limit of 1000 frames.
TEST_F(Shots, AcidDoesNotHangWhereItsTargetLeftTheField) {
    Dino& dino = game.dummy({100, 0});
    launch<Peluru6>(&dino, 6);
    launch<Peluru6>(&dino, 6);
    Functions.world->remove(dino);
    EXPECT_LT(framesInTheAir(), 20);
}

TEST_F(Shots, WhenItsTargetDiesAcidVanishesAndABoulderFliesToWhereItStood) {
    Dino& dino = game.dummy({150, 10});
    const Peluru6& acid = launch<Peluru6>(&dino, 6);
    const Stone4& boulder = launch<Stone4>(&dino, 15);
    dino.livepoint = 0;
    game.frames();
    EXPECT_FALSE(acid.inWorld());
    // The way of 150 px at 15 px a frame takes ten frames, after the one already run. The boulder
    // ends 10 px above the dinosaur's position, hence 0 and not 10 in the next line.
    EXPECT_EQ(framesInTheAir(), 10);
    EXPECT_EQ(boulder.position(), (game.middle + Point{150, 0}));
    EXPECT_FALSE(dino.attackedstone4);
}

// The target runs down the field at 8 px a frame, and in one case falls after five.
TEST_F(Shots, ABoulderChasesARunningTargetAndLandsWhereItFell) {
    constexpr Point run{0, 8};
    for (const bool falls : {false, true}) {
        SCOPED_TRACE(falls ? "falls" : "runs on");
        Dino& dino = game.dummy({150, 0});
        const Stone4& boulder = launch<Stone4>(&dino, 15);
        double longestStep = 0;
        for (int frame = 1; boulder.inWorld() && frame < 100; ++frame) {
            // The target moves before the frame runs, so the boulder meets its new place. The one
            // that falls has run five times 8 px and lies 40 px below its start.
            if (!falls || frame <= 5) dino.setPosition(dino.position() + run);
            if (falls && frame == 6) dino.livepoint = 0;
            const Point before = boulder.position();
            game.frames();
            const Point step = boulder.position() - before;
            // The longest step shows whether the boulder ever jumps to a target that has moved on,
            // which the landing place alone would not tell.
            longestStep = std::max(longestStep, std::hypot(step.x, step.y));
        }
        // Its speed, and the last 5 px from where it aims to the feet on which it lands.
        EXPECT_LE(longestStep, 15 + 5);
        EXPECT_EQ(dino.attackedstone4, !falls);
        if (falls) {
            EXPECT_EQ(boulder.position(), (dino.position() + Point{0, -10}));
        }
    }
}

// Whether any status holds it.
bool heldByAnything(const Statuses& held) {
    // A status missing from this list goes unnoticed by the test of bodies, so a new one has to be
    // added here. The two plain flags are checked in the return line.
    const TimedStatus timed[] = {held.freeze,   held.leech,      held.slowpoison,  held.slow,     held.stun,
                                 held.stunroot, held.stunjaring, held.removearmor, held.moveback, held.getscary};
    return held.slowes || held.reducearmor || std::ranges::any_of(timed, &TimedStatus::operator bool);
}

bool showsAMarker() {
    return std::ranges::any_of(TestGame::pictures(), [](const auto& name) { return name.starts_with("effect_"); });
}

// Arms the skill as its button does, and taps the bare map at the body.
void castAt(Battlefield& game, Skill skill, const Dino& body) {
    // Without the check at the end, a tap that cast nothing would leave the body untouched and let
    // the test pass for the wrong reason.
    Gamevars.active[skill] = true;
    game.tap(body.position());
    EXPECT_TRUE(Gamevars.attacked_active[skill]) << "cast by the tap";
}

// A dying dinosaur stays in the index to its removal, so each of these must pass over it on its own.
TEST(Bodies, NothingThatLooksForDinosaursAroundItTakesADyingOne) {
    using Act = void (*)(Battlefield&, const Dino&);
    const std::pair<const char*, Act> cases[] = {
        {"the net", [](Battlefield& game, const Dino& body) { castAt(game, Skill::entrapment, body); }},
        {"the head knock", [](Battlefield& game, const Dino& body) { castAt(game, Skill::headKnock, body); }},
        {"a bubble", [](Battlefield&, const Dino&) { shoot<Peluru5>(from(nullptr, 8, 90)); }},
        {"a stone hut", [](Battlefield& game, const Dino&) { game.tower(TowerKey::stone_hut); }},
        {"a freezing pile", [](Battlefield& game, const Dino&) { placeBuilding(TowerKey::corrupt_ice, game.middle); }},
        {"a rotten meat pile",
         [](Battlefield& game, const Dino&) { placeBuilding(TowerKey::corrupt_armor, game.middle); }},
    };
    for (const auto& [actor, act] : cases) {
        SCOPED_TRACE(actor);
        Battlefield game;
        Dino& body = game.dummy({0, 60});
        // Death takes effect over two frames. The two assertions make sure that the body is
        // already of the dying type and can be found by a search, since otherwise it would be
        // passed over for free.
        body.livepoint = 0;
        game.frames(2);
        ASSERT_EQ(body.type(), EntityType::armydie);
        ASSERT_THAT(Gamevars.quadtree.search(field), Contains(&body)) << "back in the index a frame after its death";
        act(game, body);
        game.frames(30);
        EXPECT_FALSE(heldByAnything(body));
        EXPECT_FALSE(showsAMarker());
        // No throw of the stone line hits a body, so it is in the aim that a stone tower's search shows.
        for (const AttackTower* tower : game.all<AttackTower>()) EXPECT_NE(tower->targeted.get(), &body);
    }
}

}  // namespace
