/*
 * Sets request flags such as attackedfire1 on dinosaurs, runs a Stage for an exact number of
 * frames and then checks damage, speed, pictures, sounds and the quadtree. A request is answered
 * in a later game.frames call, so its damage, taken from Gamevars.damagepeluru or from a member of
 * the dinosaur, has to be in place before that call. The frame counts sit on the edges of the
 * effects, so one frame more or less changes what a check sees.
 */
#include "dino/SkilledDino.h"
#include "dino/Stage.h"

namespace {

using enum DamageClass;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point middle{400, 300};

TEST(Hits, EachRequestTakesItsOwnDamageOnce) {
    const std::pair<HitRequest, DamageClass> shots[] = {
        {&Dino::attackedPeluru1, Peluru1}, {&Dino::attackedPeluru2, Peluru2}, {&Dino::attackedPeluru5, Peluru5},
        {&Dino::attackedPeluru6, Peluru6}, {&Dino::attackedfire1, Fire1},     {&Dino::attackedfire2, Fire2},
        {&Dino::attackedfire3, Fire3},     {&Dino::attackedstone1, Stone1},   {&Dino::attackedstone1_3, Stone3},
        {&Dino::attackedstone2, Stone2},   {&Dino::attackedstone4, Stone4},   {&Dino::attackedactive1, Effect_active1}};
    const std::pair<HitRequest, double Dino::*> towers[] = {{&Dino::attackedfire4, &Dino::damageTowerTNT},
                                                            {&Dino::attackedfire5, &Dino::damageSunTower},
                                                            {&Dino::attackedstone3, &Dino::damageTowerEarthshaker}};
    Stage game;
    for (const auto& [request, shot] : shots) {
        Dino& dino = placeDummy(middle);
        // With the rest of the table cleared, a request that read another entry would not cost 37.
        // The two frames are there because a request that stayed set would strike twice and give
        // 74; a poison's first tick, on frame 10, is still far off.
        Gamevars.damagepeluru = {};
        Gamevars.damagepeluru[shot] = 37;
        dino.*request = true;
        game.frames(2);
        EXPECT_EQ(damageTaken(dino), 37) << static_cast<int>(shot);
    }
    for (const auto& [request, damage] : towers) {
        Dino& dino = placeDummy(middle);
        dino.*damage = 41;
        dino.*request = true;
        game.frames(2);
        EXPECT_EQ(damageTaken(dino), 41);
    }
}

TEST(Hits, ArmourKeepsOffFourPerCentAPointButNeverEverything) {
    // Armour takes off four per cent a point and the result is rounded up, with 1 as the least: 25
    // on armour 10 leaves 15, 26 leaves 15.6 and so 16. Negative armour adds: 7 on -5 is 8.4, so
    // 9. For attackedfire2effect, 100 on armour 10 gives 10, which is half the damage less 40 per
    // cent of the whole; 40 per cent off the half would leave 30.
    const struct {
        HitRequest request;
        double armour, damage, taken;
    } cases[] = {
        {&Dino::attackedfire2, 0, 0, 1},       {&Dino::attackedfire2, 10, 25, 15},
        {&Dino::attackedfire2, 10, 26, 16},    {&Dino::attackedfire2, 9999, 500, 1},
        {&Dino::attackedfire2, -5, 7, 9},      {&Dino::attackedfire2effect, 0, 11, 5},
        {&Dino::attackedfire2effect, 0, 1, 1}, {&Dino::attackedfire2effect, 10, 100, 10},
    };
    Stage game;
    for (const auto& [request, armour, damage, taken] : cases) {
        Dino& dino = placeDummy(middle);
        dino.armorpoint = armour;
        dino.*request = true;
        Gamevars.damagepeluru[Fire2] = damage;
        game.frames();
        EXPECT_EQ(damageTaken(dino), taken) << damage << " on armour " << armour;
    }
}

TEST(Hits, RottenSmokeReachesTheLightningAtOnceAndTheShotsAFrameLater) {
    Stage game;
    Gamevars.upgradearmorreduce = 20;
    Gamevars.damagepeluru[Peluru1] = 100;
    Gamevars.damagepeluru[Effect_active1] = 10;
    Dino& dino = placeDummy(middle);
    // The 13 here and the 124 below both fit armour of -6: 10 grows by 24 per cent to 12.4 and is
    // rounded up, 100 becomes 124. In this frame the shot still costs a plain 100, so the armour
    // drops after the shots are taken and before the lightning.
    dino.attackedpasif3 = dino.attackedPeluru1 = dino.attackedactive1 = true;
    game.frames();
    EXPECT_EQ(damageTaken(dino), 100 + 13);
    dino.attackedPeluru1 = true;
    game.frames();
    EXPECT_EQ(damageTaken(dino), 113 + 124);

    dino.attackedactive3 = true;
    game.frames();
    EXPECT_EQ(dino.armorpoint, 0);
}

TEST(Hits, APiercingArrowHurtsOnceForEachPassage) {
    Stage game;
    Gamevars.damagepeluru[Peluru4] = 50;
    Dino& dino = placeDummy(middle);
    auto& arrow = Functions.world->addNew<EntityComponent>();
    arrow.setType(EntityType::peluru4);
    arrow.setHitbox(10, 10, 5, 10);

    // The totals are running ones. Away from the dummy the request costs nothing; on it the arrow
    // takes 50 once although three frames pass; moving off arms it again for the second 50.
    for (const auto& [at, taken] : {std::pair(Point{}, 0), {middle, 50}, {Point{}, 50}, {middle, 100}}) {
        arrow.setPosition(at);
        dino.attackedPeluru4 = true;
        game.frames(3);
        EXPECT_EQ(damageTaken(dino), taken);
    }
}

TEST(Hits, OnlyAGreatFireShotOrJavelinShowsItsDamage) {
    // The number shows above 500 for attackedstone1_3, where 500 itself stays silent, and never
    // for attackedstone1. Its fraction is cut off, so 332.5 reads 332.
    const struct {
        HitRequest request;
        double damage;
        const char* text;
    } cases[] = {{&Dino::attackedfire1, 200, nullptr},
                 {&Dino::attackedfire1, 332.5, "332"},
                 {&Dino::attackedstone1_3, 500, nullptr},
                 {&Dino::attackedstone1_3, 501, "501"},
                 {&Dino::attackedstone1, 9000, nullptr}};
    Stage game;
    for (const auto& [request, damage, text] : cases) {
        Gamevars.damagepeluru.values.fill(damage);
        placeDummy(middle).*request = true;
        game.frames(39);
        EXPECT_EQ(game.shows("critical"), text != nullptr) << damage;
        EXPECT_TRUE(!text || game.showsText(text)) << damage;
        game.frames(9);
        EXPECT_FALSE(game.shows("critical"));
    }
}

TEST(Statuses, EachSetsItsSpeedAndShowsItsMarkerForItsFrames) {
    const struct {
        HitRequest request;
        int frames;
        double speed;
        const char* marker;
    } cases[] = {
        {&Dino::attackedPeluru2, 100, 0.28, "effect_poisonous"},
        {&Dino::attackedPeluru5, 100, 0.28, "effect_poisonous"},
        {&Dino::attackedPeluru6, 100, 0.28, "effect_poisonous"},
        {&Dino::attackedstone3, 50, 0.35, nullptr},
        {&Dino::attackedpasif2, 90, 0, "effect_wild_root"},
        {&Dino::attackedactive2, 150, 0, "effect_net"},
        {&Dino::attackedactive3, 240, 0.1, "effect_egg"},
        {&Dino::attackedactive4, 160, 0.7, "effect_hypnotize"},
        {&Dino::attackeddino1, 30, 1.1, nullptr},
    };
    for (const auto& [request, frames, speed, marker] : cases) {
        SCOPED_TRACE(testing::Message() << frames << " frames at " << speed);
        Stage game;
        Gamevars.upgradetower1slow = Gamevars.upgradeskill4 = 20;
        Gamevars.upgradeskill2 = 30;
        Dino& dino = Stage::walker(SpeciesKey::iguanadon);
        dino.*request = true;
        game.frames(frames - 1);
        // Paused frames must not use up a status: with one frame left it has to outlast five of
        // them.
        game.pausedFrames(5);
        EXPECT_DOUBLE_EQ(dino.speed, speed);
        EXPECT_EQ(game.showing(marker ? marker : "effect_"), marker ? 1 : 0);
        game.frames();
        EXPECT_EQ(dino.speed, 0.7);
        EXPECT_EQ(game.showing("effect_"), 0);
    }
}

TEST(Statuses, TheLatestInTheOrderSetsTheSpeed) {
    constexpr HitRequest freeze = &Dino::attackedPeluru2, shake = &Dino::attackedstone3, ice = &Dino::attackedpasif1,
                         root = &Dino::attackedpasif2, net = &Dino::attackedactive2, egg = &Dino::attackedactive3,
                         push = &Dino::attackedactive4;
    // The requests of a row arrive together, so the speed shows the order in which the statuses
    // write it, not the order of the list. The rows give freeze, ice, root, egg, push, net, the
    // last one winning, with the shake also after the freeze. Ice is half of 0.7 less 10 per cent,
    // 0.315.
    const std::pair<std::vector<HitRequest>, double> cases[] = {
        {{freeze, shake}, 0.35}, {{freeze, ice}, 0.315}, {{ice, root}, 0},   {{root, egg}, 0.1},
        {{net, egg}, 0},         {{root, push}, 0.7},    {{egg, push}, 0.7}, {{net, egg, push}, 0},
    };
    Stage game;
    Gamevars.upgradetower1slow = 20;
    Gamevars.upgradeslowspeed = 10;
    for (int index = 0; const auto& [requests, speed] : cases) {
        Dino& dino = Stage::walker(SpeciesKey::iguanadon);
        for (const HitRequest request : requests) dino.*request = true;
        game.frames(2);
        EXPECT_DOUBLE_EQ(dino.speed, speed) << "case " << index;
        ++index;
    }
}

TEST(Statuses, PoisonsTickFourTimesWithAShareOfTheLatestHit) {
    const struct {
        HitRequest request;
        double tick;
    } cases[] = {{&Dino::attackedPeluru2, 30 + 3}, {&Dino::attackedPeluru5, 100 + 6}, {&Dino::attackedPeluru6, 0}};
    Stage game;
    Gamevars.upgradetower1effect = 30;
    Gamevars.damagepeluru.values.fill(10);
    for (const auto& [request, tick] : cases) {
        Dino& dino = placeDummy(middle);
        dino.livepoint = dino.totallivepoint = 1000;
        // The poisoned hit costs 10 and the blast 200, hence 210. The blast is the later of the
        // two, so the tick takes its share from the 200: for attackedPeluru2 that is 15 per cent,
        // 30, with 3 on top. attackedPeluru6 does not tick.
        dino.*request = dino.attackedfire4 = true;
        dino.damageTowerTNT = 200;
        game.frames(9);
        EXPECT_EQ(damageTaken(dino), 210);
        game.frames();
        EXPECT_EQ(damageTaken(dino), 210 + tick);
        game.frames(200);
        EXPECT_EQ(damageTaken(dino), 210 + 4 * tick);
    }
}

// The stones of a frame strike after its fire, and the fire after its arrows.
TEST(Statuses, APoisonTicksWithAShareOfTheStoneThatStruckLast) {
    Stage game;
    Gamevars.damagepeluru[Peluru2] = 10;
    Gamevars.damagepeluru[Fire1] = 20;
    Gamevars.damagepeluru[Stone1] = 40;
    Dino& dino = placeDummy(middle);
    dino.attackedPeluru2 = dino.attackedfire1 = dino.attackedstone1 = true;
    game.frames(10);
    // The three hits make 70. The tick on frame 10 is 15 per cent of the stone's 40, so 6; a share
    // of the fire's 20 would be 3.
    EXPECT_EQ(damageTaken(dino), 70 + 6);
}

TEST(Statuses, ASecondRequestRenewsAPoisonOrANetButNotARootOrTheNetsPicture) {
    Stage game;
    Dino& dino = placeDummy(middle);
    // The requests come 60 frames apart and the checks after 120. A poison lasts 100, so freeze is
    // still set because the second request began its time again. The root and the net's picture
    // keep the time of the first request, so both are gone while stunjaring still holds.
    for (int round = 0; round < 2; ++round) {
        dino.attackedPeluru2 = dino.attackedpasif2 = dino.attackedactive2 = true;
        game.frames(60);
    }
    EXPECT_TRUE(dino.freeze && dino.stunjaring);
    EXPECT_FALSE(dino.stunroot);
    EXPECT_EQ(game.showing("effect_poisonous"), 1);
    EXPECT_EQ(game.showing("effect_net"), 0);
}

TEST(Statuses, IceHoldsWithOneMarkerUntilItIsCleared) {
    Stage game;
    Dino& dino = Stage::walker(SpeciesKey::iguanadon);
    for (int round = 0; round < 2; ++round) {
        dino.attackedpasif1 = true;
        game.frames(200);
    }
    EXPECT_EQ(game.showing("effect_ice"), 1);
    EXPECT_THAT(game.sounds(), ElementsAre("_ice"));
    dino.slowes = false;
    game.frames();
    EXPECT_EQ(dino.speed, 0.7);
    EXPECT_EQ(game.showing("effect_ice"), 0);
}

TEST(Statuses, OneSmashInFourStunsUnderStarsAtTheSpeciesHeight) {
    Stage game;
    Dino& dino = placeDummy(middle);
    int stuns = 0;
    for (int hit = 0; hit < 400; ++hit) {
        dino.attackedstone4 = true;
        game.frames(29);
        const Scene scene = Scene::capture();
        const Scene::Item* stars = scene.picture("effect_dizzy_4");
        ASSERT_EQ(stars != nullptr, static_cast<bool>(dino.stun));
        if (stars) ++stuns;
        // The outer parentheses keep the comma in Point{0, -50} from splitting the macro's
        // argument. A hit without a stun has null stars, so that is tested first.
        ASSERT_TRUE((!stars || stars->at == middle + Point{0, -50}));
        game.frames();
        ASSERT_FALSE(dino.stun);
    }
    // Four hundred draws at one in four have a standard deviation of about 8.7, so the margin is
    // nearly three of them.
    EXPECT_NEAR(stuns, 100, 25);
}

TEST(Effects, ABlastAndABeamLastToTheirLastPictureAndTheLastBeamEndsTheHum) {
    Stage game;
    Dino& dino = placeDummy(middle);
    dino.attackedfire4 = dino.attackedfire5 = true;
    game.frames(5);
    // The second beam starts five frames after the first. At frame 35 the first has ended and the
    // hum must go on; at 36 the second ends and the hum with it. The blast is still there on frame
    // 42 and gone on 43.
    dino.attackedfire5 = true;
    game.frames(30);
    EXPECT_EQ(game.showing("effect_sun_tower"), 1);
    EXPECT_TRUE(Gamevars.sun_tower_sfx.playing());
    game.frames();
    EXPECT_FALSE(Gamevars.sun_tower_sfx.playing());
    game.frames(6);
    EXPECT_EQ(game.showing("effect_"), 1);
    game.frames();
    EXPECT_EQ(game.showing("effect_"), 0);
}

// Found in play: run by the engine's clock, they passed their last picture under the pause window and began again.
TEST(Effects, ABlastAndABeamHoldTheirPictureInAPauseAndTheObjectPlaysInItsNextLife) {
    for (const auto& [request, stem] :
         {std::pair{&Dino::attackedfire4, "effect_explode_"}, std::pair{&Dino::attackedfire5, "effect_sun_tower_"}}) {
        SCOPED_TRACE(stem);
        Stage game;
        Dino& dino = placeDummy(middle);
        dino.*request = true;
        game.frames(12);
        const auto shown = [stem = std::string_view(stem)] {
            for (const std::string& name : TestGame::pictures()) {
                if (name.starts_with(stem)) return name;
            }
            return std::string();
        };
        const std::string held = shown();
        // Without this, an effect that never appeared would pass the loop below by matching one
        // empty name with another.
        ASSERT_NE(held, "");
        Gamevars.gamepause = true;
        // Running, the blast is gone after 43 frames and a beam after 31, so 120 would carry
        // either past its end.
        for (int frame = 0; frame < 120; ++frame) {
            game.frames();
            ASSERT_EQ(shown(), held) << frame;
        }
        // Back to the pool while held, as when the level is left from the pause window.
        Functions.world->remove(dino);
        Gamevars.gamepause = false;
        placeDummy(middle).attackedPeluru2 = true;
        game.frames(30);
        EXPECT_EQ(game.showing("effect_poisonous_1"), 0) << "a marker in the same object";
    }
}

TEST(Death, ComesAFrameAfterTheBlowPaysOnceAndLastsSixtyFrames) {
    Stage game;
    const SpyTower& tower = SpyTower::at({});
    const int money = Gamevars.gamemoney;
    Dino& dino = placeDino(SpeciesKey::triceratops, middle);
    Gamevars.damagepeluru[Peluru2] = 5000;
    dino.attackedPeluru2 = dino.attackedpasif1 = dino.attackedpasif2 = dino.attackedactive2 = true;
    game.frames();
    EXPECT_FALSE(dino.onDie);

    game.frames();
    EXPECT_EQ(dino.type(), EntityType::armydie);
    EXPECT_THAT(game.sounds(), Contains("_triceratops_died"));
    EXPECT_THAT(Gamevars.quadtree.search(field), IsEmpty());
    EXPECT_TRUE(game.shows("triceratops_die_0") && game.shows("darah_sedang_1") && game.showsText("35"));
    EXPECT_EQ(game.showing("effect_") + game.showing("hp_bar"), 0);

    // Counted from the blow, the reward text is there on frame 50 and gone on 51, and the corpse
    // is in the index on 60 and out of dino_holder on 61. The dying began on frame 2, which makes
    // sixty frames.
    game.frames(48);
    EXPECT_TRUE(game.showsText("35"));
    game.frames();
    EXPECT_FALSE(game.showsText("35"));
    game.frames(9);
    EXPECT_THAT(Gamevars.quadtree.search(field), ElementsAre(&dino));
    game.frames();
    EXPECT_THAT(Gamevars.dino_holder, IsEmpty());
    EXPECT_EQ(Gamevars.gamemoney, money + 35);
    EXPECT_THAT(game.coinGains, ElementsAre(35));
    EXPECT_EQ(tower.drops, 1);
}

TEST(Leaving, AtAGateItTakesItsMarkersAlongAndMakesNoNewOne) {
    Stage game;
    Dino& dino = placeDummy({820, 160});
    placeDummy(middle).attackedpasif1 = true;
    dino.attackedpasif1 = dino.attackedpasif3 = dino.attackedPeluru2 = dino.attackedfire5 = true;
    game.frames();
    EXPECT_EQ(game.showing("effect_"), 5);

    dino.x = 830;
    // Requests made in the very frame of leaving must add no marker. The one that remains is the
    // ice on the dinosaur in the middle, and the hum stops because its beam has gone.
    dino.attackedpasif2 = dino.attackedactive4 = true;
    game.frames();
    EXPECT_EQ(game.showing("effect_"), 1);
    EXPECT_FALSE(Gamevars.sun_tower_sfx.playing());
}

TEST(Leaving, ACorpseLeavesNoMarkerHangingInTheAir) {
    Stage game;
    Dino& dino = placeDummy(middle);
    // Without life from the start, it begins to die on frame 1, so its sixty frames end on frame
    // 60. The poison requests are still answered on the corpse, which is how a marker comes to be
    // there.
    dino.livepoint = 0;
    dino.attackedPeluru2 = dino.attackedPeluru6 = true;
    game.frames(59);
    EXPECT_EQ(game.showing("effect_poisonous"), 1);
    game.frames();
    EXPECT_EQ(game.showing("effect_"), 0);
}

// Whatever searches the index later in that frame, a tower, a pile or a shot, must not find it there.
TEST(Leaving, ADinosaurIsOutOfTheIndexFromTheMomentItLeavesTheWorld) {
    const struct {
        const char* way;
        Point at;
        bool dying;
    } cases[] = {{"at a gate", {830, 160}, false}, {"at the end of its death", middle, true}};
    for (const auto& [way, at, dying] : cases) {
        Stage game;
        Dino& dino = placeDino(SpeciesKey::iguanadon, at);
        if (dying) dino.livepoint = 0;
        // Stops on the frame of leaving, so the search below sees the index before another frame
        // could tidy it.
        ASSERT_TRUE(game.framesUntil([&] { return !dino.inWorld(); }, 100)) << way;
        EXPECT_THAT(Gamevars.quadtree.search(field), IsEmpty()) << way;
    }
}

// What shows of the first frames of a new dinosaur's life.
std::vector<std::string> firstFrames(Stage& game, const Dino& dino) {
    std::vector<std::string> seen;
    for (int frame = 0; frame < 20; ++frame) {
        game.frames();
        for (const Scene::Item& item : Scene::capture().pictures) {
            if (item.box.overlaps(Rect::around(dino.position(), 20))) {
                seen.push_back(item.name + testing::PrintToString(item.box));
            }
        }
    }
    seen.push_back(
        testing::PrintToString(std::tuple(dino.livepoint, dino.pathLeft(), dino.pictures.shadow.transform.alpha)));
    return seen;
}

TEST(Reuse, EverySpeciesComesBackFromThePoolAsNew) {
    Stage game;
    for (int index = 0; index < static_cast<int>(SpeciesKey::count); ++index) {
        const auto key = static_cast<SpeciesKey>(index);
        SCOPED_TRACE(speciesKeyNames[key]);
        Dino& dino = Stage::walker(key);
        const std::vector<std::string> asNew = firstFrames(game, dino);

        if (auto* skilled = dynamic_cast<SkilledDino*>(&dino)) skilled->countnextskill = skilled->randnextskill - 1;
        game.frames(12);
        dino.livepoint = 0;
        dino.attackedactive3 = dino.attackedactive4 = dino.attackedpasif3 = true;
        game.frames(60);
        // The sixty frames have ended the death, so this request lands on an object in the pool,
        // and its next life must not take the hit.
        dino.attackedstone1 = true;

        // The same address proves that the pool gave this object back; with another one the
        // comparison below would say nothing about reuse.
        ASSERT_EQ(&Stage::walker(key), &dino);
        EXPECT_EQ(firstFrames(game, dino), asNew);
        Functions.world->remove(dino);
    }
}

}  // namespace
