
/*
 * Steps dinosaurs along the road, through a wave's spawning and into the gate, and compares
 * positions, pictures, sounds and counters with exact values. Most tests build a Stage, add
 * dinosaurs, change fields on them or in the global Gamevars, and run a counted number of frames
 * before they look. Those counts are part of the expectations, since one frame more moves a
 * dinosaur a step on or lets another one spawn.
 */
#include "dino/Dino_engine.h"
#include "dino/Stage.h"

namespace {

using enum SpeciesKey;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Walk, EverySpeciesWalksARealLevelToTheGateAndCostsALife) {
    TestGame game(1);
    for (int index = 0; index < static_cast<int>(SpeciesKey::count); ++index) {
        const auto key = static_cast<SpeciesKey>(index);
        SCOPED_TRACE(speciesKeyNames[key]);
        Gamevars.playerlife = 100;
        const Dino& dino = spawnDino(key);
        EXPECT_EQ(dino.species.key, key);

        int lives = 0;
        // The condition also notes the lives while the dinosaur is in the world. Once it has left,
        // the short circuit skips the assignment, so lives keeps the count from the last check
        // before it left.
        const auto hasLeft = [&] { return !dino.inWorld() || (lives = Gamevars.playerlife) < 0; };
        ASSERT_TRUE(game.framesUntil(hasLeft, 20000));
        EXPECT_EQ(Gamevars.playerlife, lives - 1);
        EXPECT_FALSE(dino.onDie);
        EXPECT_TRUE(game.framesUntil([] { return Gamevars.dino_holder.empty(); }, 20000));
    }
}

TEST(Walk, TurningTakesAFrameAndAStepNeverPassesAPoint) {
    Stage game;
    Dino& dino = spawnDino(iguanadon);
    dino.speed = dino.awalspeed = 0.5;
    // The road runs 32 px right of and below the layout's points: 320 px to x 288, 128 up to y
    // 160, 512 to x 800 and 232 to x 1032, together 1192.
    EXPECT_EQ(dino.total_distance, 1192);

    game.frames();
    EXPECT_EQ(dino.position(), (Point{-32, 288}));
    EXPECT_EQ(dino.type(), EntityType::outside);
    game.frames(299);
    // The first frame left it at -32, so 299 steps of 0.5 lead to 117.5. The path left has counted
    // that frame too: 300 steps, or 150 px.
    EXPECT_EQ(dino.position(), (Point{117.5, 288}));
    EXPECT_EQ(dino.drawnPosition(), (Point{117, 288}));
    EXPECT_EQ(dino.pathLeft(), 1192 - 150);
    EXPECT_EQ(dino.pictures.img.transform.scaleX, -1);

    // The corner is 170.5 px away, so a step of 500 has to be cut short there. The second frame
    // goes into the turn and moves it no further.
    dino.speed = 500;
    game.frames(2);
    EXPECT_EQ(dino.position(), (Point{288, 288}));
    EXPECT_TRUE(game.shows("iguanodon_backward_0"));
    EXPECT_EQ(dino.pictures.img.transform.scaleX, 1);
}

TEST(Walk, AFlyerKeepsAboveTheRoadAndFallsOnToItsShadow) {
    Stage game;
    Dino& flyer = spawnDino(archaeopteryx, {.point = 2});
    game.frames(2);
    EXPECT_EQ(flyer.type(), EntityType::flying);
    // It flies 42 px above the road at y 160 but is sorted by the road, so its layer stays the
    // same when it dies and drops.
    EXPECT_EQ(flyer.y, 118);
    EXPECT_EQ(flyer.layer(), 160);
    EXPECT_EQ(Scene::capture().picture("shadow dino")->at.y, 156);

    flyer.livepoint = 0;
    game.frames(2);
    EXPECT_EQ(flyer.y, 160);
    EXPECT_EQ(flyer.layer(), 160);
    EXPECT_EQ(Scene::capture().picture("shadow dino")->at.y, 156);
}

TEST(Walk, PushedBackItWalksBackwardsWaitsAtTheStartAndGoesOn) {
    Stage game;
    Dino& dino = spawnDino(iguanadon);
    game.frames(50);
    dino.attackedactive4 = true;
    game.frames(139);
    EXPECT_EQ(dino.position(), (Point{-32, 288}));
    EXPECT_LT(dino.total_move, dino.speed);
    // -1 is also the scale of the walk to the right, so it kept facing the gate while it was
    // pushed left.
    EXPECT_EQ(dino.pictures.img.transform.scaleX, -1);
    game.frames(2);
    EXPECT_DOUBLE_EQ(dino.x, -31.3);
}

// A second knock, early, halfway or in the last frame of the push back, changes nothing of the walk.
TEST(Walk, AKnockDuringAPushBackLeavesItAsItWas) {
    const auto walk = [](int secondKnock) {
        Stage game;
        Dino& dino = Stage::walker(iguanadon);
        game.frames();
        dino.attackedactive4 = true;
        std::vector<Point> trace;
        for (int frame = 1; frame <= 200; ++frame) {
            // Frames count from 1, so a secondKnock of 0 never matches and gives the undisturbed
            // walk to compare with. The check of moveback proves that the knock falls inside the
            // first push back.
            if (frame == secondKnock) {
                EXPECT_TRUE(dino.moveback) << "still pushed back at frame " << frame;
                dino.attackedactive4 = true;
            }
            game.frames();
            trace.push_back(dino.position());
        }
        return trace;
    };
    const std::vector<Point> once = walk(0);
    for (const int frame : {2, 70, 140}) EXPECT_EQ(walk(frame), once) << "knocked again at frame " << frame;
}

// As does a hatchling that was laid while its mother was pushed back.
TEST(Walk, ADinosaurThatDoublesBackTurnsRound) {
    Stage game;
    // It starts 7 px to the right of the corner at x 288, so it walks left first, with scale 1,
    // and heads right after the corner, with scale -1.
    const Dino& dino = spawnDino(iguanadon, {.point = 2, .at = Point{295, 160}});
    game.frames(5);
    EXPECT_EQ(dino.pictures.img.transform.scaleX, 1);
    game.frames(10);
    EXPECT_EQ(dino.pictures.img.transform.scaleX, -1);
}

TEST(Walk, APauseHoldsItsStepsItsPictureAndItsRequests) {
    Stage game;
    Dino& dino = Stage::walker(iguanadon);
    game.frames(5);
    Gamevars.gamepause = true;
    dino.attackedPeluru1 = true;
    game.frames();
    const auto before = std::pair(dino.position(), dino.pictures.img.currentFrame());
    game.frames(7);
    EXPECT_EQ(std::pair(dino.position(), dino.pictures.img.currentFrame()), before);
    EXPECT_TRUE(dino.attackedPeluru1);
}

TEST(Arrival, OpensTheLibraryPageOnceAndABossBringsItsMusic) {
    Stage game;
    spawnDino(raptor);
    spawnDino(babybrachiosaurus);
    EXPECT_TRUE(game.saved().spawn_dino[raptor] && game.saved().info_dino[raptor]);
    EXPECT_FALSE(game.saved().spawn_dino[babybrachiosaurus]);
    Gamevars.info_dino[raptor] = false;
    spawnDino(raptor);
    EXPECT_FALSE(Gamevars.info_dino[raptor]);

    EXPECT_TRUE(Gamevars.bgm_play.playing());
    spawnDino(babyrex);
    spawnDino(motherrex);
    EXPECT_FALSE(Gamevars.bgm_play.playing());
    EXPECT_THAT(game.sounds(), ElementsAre("boss_new_sfx", "boss_new_sfx"));
}

TEST(Spawner, MakesEachEntryOnItsUnpausedFrameAndSkipsWhatItCannotMake) {
    Stage game;
    // The second number of an entry is its frame, and the list need not be sorted by it. Five
    // entries fall on frames 1 to 3 but give one dinosaur, so four are passed over without holding
    // up the two of frame 5.
    Functions.world->addNew<Dino_engine>().init(
        {{2, 5, 1}, {22, 1, 1}, {15, 5, 1}, {0, 2, 1}, {26, 2, 1}, {1, 3, 2}, {1, 3, 9}, {WaveEntry::endMarker, 6, 1}});
    const auto present = [] {
        std::vector<SpeciesKey> keys;
        for (const Dino* dino : Gamevars.dino_holder) keys.push_back(dino->species.key);
        return keys;
    };

    game.frames(4);
    game.pausedFrames(10);
    EXPECT_THAT(present(), ElementsAre(littlepterodactyl));
    game.frames();
    EXPECT_THAT(present(), ElementsAre(littlepterodactyl, iguanadon, babyrex));
    EXPECT_EQ(game.winWatches, 0);
    // Frame 6 reaches the end marker, which starts the watch for the win; the engine itself leaves
    // a frame later.
    game.frames();
    EXPECT_EQ(game.winWatches, 1);
    EXPECT_TRUE(Gamevars.dino_engine);
    game.frames();
    EXPECT_FALSE(Gamevars.dino_engine);
    EXPECT_THAT(game.all<Dino_engine>(), IsEmpty());
}

TEST(Gate, TakesTheShapeOfItsEdge) {
    Stage game;
    Gate& gate = *game.all<Gate>().at(0);
    // Both boxes measure 128 px across the road and 64 px along it, centred on the road: y 96 to
    // 224 around 160 here, x 480 to 608 around 544 at the top edge.
    EXPECT_EQ(gate.hitbox(), (Rect{832, 96, 64, 128}));
    EXPECT_EQ(Scene::capture().picture("end finish sign")->at, (Point{704, 160}));

    gate.init({512, -64});
    game.frames();
    EXPECT_EQ(gate.hitbox(), (Rect{480, -128, 128, 64}));
    EXPECT_EQ(Scene::capture().picture("end finish sign 2")->at, (Point{544, 100}));
    EXPECT_FALSE(game.shows("end finish sign"));
}

TEST(Gate, TheLevelIsLostWithTheLastLifeAndNotBefore) {
    for (const auto& [lives, lost] : {std::pair(2, false), {1, true}}) {
        Stage game;
        Gamevars.playerlife = lives;
        placeDino(iguanadon, {840, 160});
        game.frames(3);
        EXPECT_EQ(Gamevars.playerlife, lives - 1);
        EXPECT_EQ(game.loseWindows, lost ? 1 : 0) << lives << " lives";
    }
}

TEST(Gate, TheLastLifeLosesTheLevelOnceEvenToADyingDinosaur) {
    Stage game;
    // With two gates and two lives lost in the same frame, from 1 to -1, the lose window must
    // still open just once.
    Functions.world->addNew<Gate>().init({512, -64});
    const SpyTower& tower = SpyTower::at({100, 100});
    Gamevars.playerlife = 1;
    placeDino(iguanadon, {822, 160});
    placeDino(babyrex, {840, 160});
    placeDino(iguanadon, {822.5, 160}).livepoint = 0;
    const int money = Gamevars.gamemoney;

    game.frames();
    EXPECT_EQ(Gamevars.playerlife, -1);
    EXPECT_EQ(Gamevars.dino_holder.size(), 1U);
    EXPECT_EQ(Gamevars.gamemoney, money + 15);
    EXPECT_EQ(tower.drops, 3);
    game.frames(3);
    EXPECT_EQ(game.loseWindows, 1);
    EXPECT_EQ(Gamevars.gamestatus, GameStatus::lose);
    EXPECT_TRUE(Gamevars.gamepause);
    EXPECT_FALSE(Gamevars.boss_bgm.playing());
    EXPECT_THAT(game.sounds(), Contains("lose_new_sfx"));
}

}  // namespace
