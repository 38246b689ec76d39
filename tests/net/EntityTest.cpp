/*
 * Checks the rules that the game's entities rest on: distances, drawing order, collisions, pooling
 * and references, and also mouse releases and sounds. The fixture starts a game and puts bare
 * crates into its world. A crate comes from the pool, is added to the world and returns to the
 * pool when removed, so a later create can give the same object again. Tests therefore compare
 * addresses to see which crate they got. Sorting by layer waits for the next frame, while a
 * removal or a change of type affects collisions at once.
 */
#include "net/Input.h"
#include "net/LifeRef.h"
#include "net/Pool.h"
#include "support/TestGame.h"

using testing::ElementsAre;

namespace {

// Two crates whose positions differ by 10 along one axis just touch, which the collision test
// relies on.
class Crate final : public EntityComponent {
public:
    explicit Crate(SceneNode& node) : EntityComponent(node) {
        onPool = true;
        setHitbox(10, 10, 5, 5);
    }
    void removed() override { ++timesRemoved; }

    int timesRemoved = 0;
};

// The world is empty while the intro plays.
class EntityTest : public testing::Test {
protected:
    EntityTest() { game.frames(2); }

    static Crate& addCrate(Point at = {}) {
        auto& crate = Pool.create<Crate>();
        // A crate from the pool still has its last position, so even the default point has to be
        // set.
        crate.setPosition(at);
        Functions.world->add(crate);
        return crate;
    }
    static std::vector<Crate*> drawingOrder() {
        std::vector<Crate*> order;
        // Counts on the world holding nothing but crates.
        for (const auto& child : Functions.world->node.children()) order.push_back(child->component<Crate>());
        return order;
    }

    TestGame game;
};

TEST_F(EntityTest, TheApproximateDistanceHasExactlyTheseValues) {
    const std::pair<Point, double> samples[] = {
        {{1, 1}, 1.5},        {{2, 0}, 2},           {{3, 4}, 5.125},          {{10, 0}, 10.25},
        {{45, 0}, 47.640625}, {{30, 40}, 51.53125},  {{70, 0}, 70.28125},      {{80, 0}, 82},
        {{90, 0}, 95.28125},  {{60, -80}, 103.0625}, {{125, 0}, 125.03515625}, {{0, 150}, 151.890625},
        {{-200, 0}, 206.125}};
    const Crate& crate = addCrate({10, 20});
    for (const auto& [offset, distance] : samples)
        EXPECT_EQ(crate.distanceToPoint(crate.position() + offset), distance);
    EXPECT_NEAR(crate.distanceToPoint(crate.position()), 8.1315e-20, 1e-24);

    // So a radius never takes in what lies beyond it.
    for (double dx = 0.5; dx < 400; dx += 7.25) {
        for (double dy = 0; dy < 300; dy += 5.5) {
            const double exact = Functions.distance({}, {dx, dy});
            const double estimate = crate.distanceToPoint(crate.position() + Point{dx, dy});
            // The offset (1, 1) comes close to the upper bound: 1.5 / 1.41421 is about 1.06066.
            // The sweep starts at 0.5 because at no offset the exact distance is 0, and the tiny
            // estimate would exceed it.
            ASSERT_TRUE(exact <= estimate && estimate <= exact * 1.0607) << dx << ", " << dy;
        }
    }
}

TEST_F(EntityTest, AnglesTurnUpwardsAndGapsAreBetweenEdges) {
    // Here y grows downwards, so (0, -10) lies above and gives 90. Below is 270, not -90.
    const std::pair<Point, double> angles[] = {{{10, 0}, 0}, {{0, -10}, 90}, {{-10, 0}, 180}, {{0, 10}, 270}, {{}, 0}};
    for (const auto& [to, degrees] : angles) EXPECT_DOUBLE_EQ(Functions.angle({}, to), degrees);

    // The last two gaps are diagonal. The box at (13, 14) starts 3 and 4 beyond the edges at 10,
    // which makes 5.
    const std::pair<Rect, double> gaps[] = {
        {{10, 0, 5, 5}, 0}, {{2, 2, 5, 5}, 0}, {{20, 0, 10, 10}, 10}, {{13, 14, 5, 5}, 5}, {{-8, -9, 5, 5}, 5}};
    for (const auto& [box, gap] : gaps) EXPECT_EQ(Functions.distanceRects({0, 0, 10, 10}, box), gap);
}

TEST_F(EntityTest, LayersSortStablyFromTheNextFrameAndLookupsKeepTheOrderOfAddition) {
    Crate& first = addCrate();
    Crate& second = addCrate();
    Crate& third = addCrate();
    // The fraction is dropped, so this ties with layer 5. Otherwise third would be drawn before
    // first.
    first.setLayer(5.9);
    third.setLayer(5);
    game.frames();
    EXPECT_THAT(drawingOrder(), ElementsAre(&second, &first, &third));
    second.setLayer(5);
    third.setLayer(-1);
    game.frames();
    // In the tie on layer 5, second stays ahead because it was ahead in the last frame, although
    // first was added earlier.
    EXPECT_THAT(drawingOrder(), ElementsAre(&third, &second, &first));
    EXPECT_EQ(Functions.world->classFirst<Crate>(), &first);
}

TEST_F(EntityTest, CollideFindsTheLatestOfATypeAndTouchingIsNotOverlapping) {
    Crate& probe = addCrate();
    Crate& older = addCrate({9, 0});
    Crate& newer = addCrate({0, 9});
    // The latest is the one typed last, not the one added last, so older wins while both overlap
    // the probe.
    for (Crate* crate : {&newer, &probe, &older}) crate->setType(EntityType::gate);
    EXPECT_EQ(probe.collide(EntityType::gate, 0, 0), &older);
    // One to the left, the probe is 10 from older and only touches it, but still overlaps newer.
    EXPECT_EQ(probe.collide(EntityType::gate, -1, 0), &newer);
    EXPECT_EQ(probe.collide(EntityType::gate, -1, -1), nullptr);
    older.setType(EntityType::tower);
    Functions.world->remove(newer);
    // The probe is a gate itself, but it does not find itself.
    EXPECT_EQ(probe.collide(EntityType::gate, 0, 0), nullptr);
}

TEST_F(EntityTest, AddingOrRemovingTwiceChangesNothingAndThePoolGivesTheLastBackFirst) {
    Crate& first = addCrate({1, 1});
    Crate& second = addCrate({2, 2});
    Functions.world->add(first);
    EXPECT_THAT(TestGame::all<Crate>(), ElementsAre(&first, &second));

    Functions.world->remove(first);
    Functions.world->remove(first);
    Functions.world->removeAll();
    game.frames();
    EXPECT_EQ(first.timesRemoved, 1);
    // The pool got first and then second, so it gives second and then first. The third create
    // makes a new crate, whose count is 0.
    EXPECT_EQ(&Pool.create<Crate>(), &second);
    EXPECT_EQ(Pool.create<Crate>().position(), (Point{1, 1}));
    EXPECT_EQ(Pool.create<Crate>().timesRemoved, 0);
}

TEST_F(EntityTest, AReferenceReachesItsEntityUntilThatIsAddedAgain) {
    Crate& crate = addCrate();
    const LifeRef held(&crate);
    // Adding a crate that is already in the world starts no new life, so the reference still
    // holds.
    Functions.world->add(crate);
    Functions.world->remove(crate);
    EXPECT_EQ(held.get(), &crate) << "where it was left";
    EXPECT_FALSE(held.lapsed());

    // The address is the same as before, so a plain pointer could not tell the two lives apart.
    ASSERT_EQ(&addCrate(), &crate);
    EXPECT_EQ(held.get(), nullptr);
    EXPECT_TRUE(held.lapsed());
    EXPECT_EQ(LifeRef(&crate).get(), &crate);
}

TEST_F(EntityTest, AReleaseIsSeenForExactlyOneFrame) {
    // p is a press, r a release and a dot a frame; an R stands for a frame that sees a release.
    const std::pair<std::string, std::string> cases[] = {
        {"pr...", "R.."}, {"p...r..", "...R."}, {"p.rp..r.", "...R"}, {"pr.pr..", "RR."}, {"r..", ".."}};
    for (const auto& [events, expected] : cases) {
        // Lets a release from the end of the previous case pass.
        game.frames(2);
        std::string seen;
        for (const char event : events) {
            if (event == 'p') game.press({});
            if (event == 'r') game.release({});
            // All events up to a dot share its frame. In "p.rp..r." a press follows the first
            // release before the frame runs, which hides that release.
            if (event != '.') continue;
            game.frames();
            seen += Input.Mouse.justReleased() ? 'R' : '.';
        }
        EXPECT_EQ(seen, expected) << events;
    }
}

TEST_F(EntityTest, ASoundNeverOverlapsItselfAndOnlyASoundIsTaken) {
    Sfx sound("_btn");
    sound.loop();
    game.frames(100);
    EXPECT_TRUE(sound.playing());
    sound.play();
    // The single play replaced the loop and has run out by now. Had the loop gone on beside it,
    // stop would return true.
    game.frames(61);
    EXPECT_FALSE(sound.stop());
    sound.play();
    EXPECT_TRUE(sound.stop());
    EXPECT_FALSE(game.backend.isPlaying({1}));
    Functions.setVolume(-1);
    EXPECT_EQ(game.backend.masterVolume, 0);

    EXPECT_THAT(
        [] {
            Sfx(SoundClip{"text", "hello"});
        },
        testing::ThrowsMessage<std::invalid_argument>("Sfx source needs to be of type Class or Sound"));
}

}  // namespace
