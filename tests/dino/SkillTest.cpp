/*
 * Brings skilled dinosaurs to the frame on which their skill starts and checks its effect on pace,
 * sounds, pictures, towers and neighbours. countnextskill counts up to randnextskill, so
 * aboutToUseSkill leaves it one short and the next game.frames call runs the skill's first frame.
 * Checks after that helper count their frames from there, so no frame may slip in between. The
 * last test follows an egg, which hatches by a count of frames and not by a skill.
 */
#include "dino/SkilledDino.h"
#include "dino/Stage.h"

namespace {

using enum SpeciesKey;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Lt;

// The skill's first frame is the dinosaur's next.
SkilledDino& aboutToUseSkill(Dino& dino) {
    // A dinosaur that is not a SkilledDino makes this cast throw std::bad_cast, so a wrong species
    // fails here.
    auto& skilled = dynamic_cast<SkilledDino&>(dino);
    skilled.countnextskill = skilled.randnextskill - 1;
    return skilled;
}

TEST(Skills, EachStartsAndEndsOnItsFrameWithItsPaceAndSound) {
    const struct {
        SpeciesKey species;
        int firstFrom, firstBelow, nextFrom, nextBelow, length;
        double speed;
        const char* sound;
        bool waitsInIce;
    } cases[] = {
        {brontosaurus, 1500, 2500, 1500, 2500, 10, 0, "_brontosaurus_heal", true},
        {motherrex, 100, 101, 100, 101, 72, 0, "_mother_rex_roar", false},
        {babyrex, 150, 200, 150, 200, 45, 0, "_baby_rex_roar", true},
        {raptor, 300, 500, 300, 500, 2, 35, "_dash_blink", true},
        {babyraptor, 300, 350, 300, 500, 120, 1.2, "_dash_blink", true},
        {giantpterodactyl, 300, 500, 300, 500, 50, 1, "_giant_pterodactyl_boost", true},
        {stegosaurus, 300, 500, 300, 500, 150, 0.6, "_stegosaurus_skill", false},
        {monoclonius, 700, 1400, 700, 1400, 150, 0.3, "_monoclonius_skill", false},
        {brachiosaurus, 500, 1000, 3000, 4500, 163, 0, "_laying_egg", false},
        {raptorking, 1000, 1500, 1500, 2500, 163, 0, "_raptor_king_skill", false},
        {gianttriceratops, 500, 1000, 500, 1000, 192, 0, "_giant_triceratops_skill", false},
    };
    for (const auto& skill : cases) {
        SCOPED_TRACE(speciesKeyNames[skill.species]);
        Stage game;
        auto& dino = dynamic_cast<SkilledDino&>(placeDino(skill.species, {300, 160}));
        EXPECT_THAT(dino.randnextskill, AllOf(Ge(skill.firstFrom), Lt(skill.firstBelow)));
        game.frames(dino.randnextskill - 1);
        EXPECT_FALSE(dino.activeskill());

        dino.awalspeed = dino.species.speed;
        dino.currentPoint = 3;
        // Empties the list of sounds gathered while waiting, so that the check below meets those
        // of the skill alone.
        game.sounds();
        // A length of 10 means active after the ninth frame and over after the tenth; the raptor's
        // 2 leaves a single frame at pace 35.
        game.frames(skill.length - 1);
        EXPECT_TRUE(dino.activeskill());
        EXPECT_DOUBLE_EQ(dino.speed, skill.speed);
        game.frames();
        EXPECT_FALSE(dino.activeskill());
        EXPECT_EQ(dino.speed, dino.awalspeed);
        // Each would also pass on an empty list, so the size is checked with it: four sounds for
        // the brachiosaurus, one for the others.
        EXPECT_THAT(game.sounds(),
                    AllOf(testing::Each(skill.sound), testing::SizeIs(skill.species == brachiosaurus ? 4 : 1)));
        EXPECT_THAT(dino.randnextskill, AllOf(Ge(skill.nextFrom), Lt(skill.nextBelow)));

        // The flag is set directly, without a request. From 0 at the skill's end, the count stands
        // still in species that wait in ice and reaches 10 in the rest.
        dino.slowes = true;
        game.frames(10);
        EXPECT_EQ(dino.countnextskill, skill.waitsInIce ? 0 : 10);
    }
}

TEST(Skills, OneThatWouldStopJustBeyondTheFieldWalksOnToTheGate) {
    Stage game;
    const Dino& dino = aboutToUseSkill(spawnDino(motherrex, {.point = 3, .at = Point{767.9, 160}}));
    EXPECT_TRUE(game.framesUntil([&] { return !dino.inWorld(); }, 200));
}

TEST(Skills, TheHealReachesOrdinaryDinosaursInRangeAndWaitsForARootToEnd) {
    Stage game;
    const auto wounded = [](SpeciesKey species, double distance) -> Dino& {
        Dino& dino = placeDummy({300 + distance, 300}, species);
        dino.livepoint -= 400;
        return dino;
    };
    aboutToUseSkill(placeDino(brontosaurus, {300, 300}));
    const Dino& near = wounded(iguanadon, 96);
    const Dino& scratched = placeDummy({300, 300});
    Dino& rooted = wounded(iguanadon, 0);
    rooted.attackedpasif2 = true;
    const std::array passedOver{&wounded(iguanadon, 97), &wounded(brontosaurus, 0), &wounded(babyrex, 0),
                                &wounded(stegosaurus, 0)};

    game.frames(10);
    EXPECT_EQ(damageTaken(near), 100);
    EXPECT_EQ(damageTaken(scratched), 0);
    EXPECT_EQ(game.showing("particles_dino_20"), 10);
    // The root lasts 90 frames. On frame 90 the wound is still 400; on 91 the heal of 300 arrives,
    // long after the ten-frame skill has ended.
    game.frames(80);
    EXPECT_EQ(damageTaken(rooted), 400);
    game.frames();
    EXPECT_EQ(damageTaken(rooted), 100);
    for (const Dino* dino : passedOver) EXPECT_EQ(damageTaken(*dino), 400);
}

TEST(Skills, TheMothersRoarSpreadsAndThenStunsTheTowersInRange) {
    Stage game;
    // At a standstill at x 300 the towers are 86 and 87 away, one on each side of the edge of the
    // range.
    aboutToUseSkill(Stage::walker(motherrex)).speed = 0;
    const SpyTower &near = SpyTower::at({386, 160}), &far = SpyTower::at({387, 160});
    game.frames(8);
    EXPECT_EQ(game.showing("trex_roar_sideways"), 1);
    EXPECT_EQ(game.showing("roar_trex_spread"), 0);
    game.frames(5);
    EXPECT_EQ(game.showing("roar_trex_spread"), 1);
    EXPECT_EQ(near.stuns, 0);
    game.frames();
    EXPECT_EQ(near.stuns, 1);
    // This is frame 73, one past the roar's 72: no second stun has come and the walking picture is
    // back.
    game.frames(59);
    EXPECT_EQ(near.stuns + far.stuns, 1);
    EXPECT_TRUE(game.shows("trex_sideways_0"));
}

TEST(Skills, TheBabysRoarScaresTheOthersInRange) {
    Stage game;
    const Dino& rex = aboutToUseSkill(placeDino(babyrex, {300, 300}));
    const Dino &near = placeDummy({396, 300}), &far = placeDummy({397, 300});
    const Dino& unmoved = placeDummy({300, 300}, stegosaurus);
    game.frames(10);
    EXPECT_FALSE(near.getscary);
    EXPECT_EQ(game.showing("roar_baby_trex") + game.showing("trex_baby_roar"), 2);
    game.frames();
    EXPECT_TRUE(near.getscary);
    EXPECT_FALSE(far.getscary || unmoved.getscary || rex.getscary);
}

TEST(Skills, BothPlesiosaursRegenerateButOnlyTheBabyInANet) {
    Stage game;
    Dino &baby = placeDino(babyplesiosaur, {300, 300}), &adult = placeDino(plesiosaur, {300, 300});
    baby.livepoint -= 50;
    adult.livepoint -= 200;
    game.frames(59);
    EXPECT_EQ(std::pair(damageTaken(baby), damageTaken(adult)), std::pair(50.0, 200.0));
    // Regeneration falls due every 60 frames, 20 for the baby and 50 for the adult, and a net
    // asked for in the same frame does not stop it. Two more fall due in the next 120 frames: the
    // baby goes from 30 to 0 and not below, the netted adult stays at 150.
    baby.attackedactive2 = adult.attackedactive2 = true;
    game.frames();
    EXPECT_EQ(std::pair(damageTaken(baby), damageTaken(adult)), std::pair(30.0, 150.0));
    game.frames(120);
    EXPECT_EQ(std::pair(damageTaken(baby), damageTaken(adult)), std::pair(0.0, 150.0));
}

TEST(Skills, TheBlinkLeavesSparksAndTheDashSmokeEachUnderItsWordAsTheChargeDoes) {
    Stage game;
    const Dino& blinker = aboutToUseSkill(Stage::walker(raptor));
    const Dino& dasher = aboutToUseSkill(Stage::walker(babyraptor));
    aboutToUseSkill(Stage::walker(monoclonius));
    game.frames(29);
    // One blink of 35 and 28 ordinary steps of 0.7 make 29 frames, so the leap takes the place of
    // a step.
    EXPECT_NEAR(blinker.x, 300 + 28 * 0.7 + 35, 1e-9);
    EXPECT_EQ(dasher.pictures.img.frameRate(), 40);
    EXPECT_EQ(game.showing("particles_dino"), 15 + 9);
    EXPECT_TRUE(game.shows("blink") && game.shows("dash") && game.shows("charge"));
    game.frames();
    EXPECT_FALSE(game.shows("blink") || game.shows("dash") || game.shows("charge"));
    game.frames(100);
    EXPECT_EQ(game.showing("particles_dino"), 0);
    EXPECT_EQ(dasher.pictures.img.frameRate(), 30);
}

TEST(Skills, HardeningArmoursAgainstShotsAndTheChargeForOneFrame) {
    const struct {
        SpeciesKey species;
        int frame;
        HitRequest request;
        double taken;
    } cases[] = {{stegosaurus, 1, &Dino::attackedstone1, 60},    {stegosaurus, 149, &Dino::attackedstone1, 60},
                 {stegosaurus, 150, &Dino::attackedstone1, 100}, {stegosaurus, 5, &Dino::attackedactive1, 100},
                 {monoclonius, 1, &Dino::attackedstone1, 1},     {monoclonius, 2, &Dino::attackedstone1, 100}};
    Stage game;
    Gamevars.damagepeluru.values.fill(100);
    for (const auto& [species, frame, request, taken] : cases) {
        Dino& dino = aboutToUseSkill(placeDummy({300, 300}, species));
        // The hit lands on the frame given in the row. 60 is what armour of 10 leaves of 100: it
        // holds through frame 149, is gone on 150 and does not count against attackedactive1. The
        // charge lets 1 through on its first frame and the full 100 on the next, though the skill
        // runs for 150.
        game.frames(frame - 1);
        dino.*request = true;
        game.frames();
        EXPECT_EQ(damageTaken(dino), taken) << speciesKeyNames[species] << " in frame " << frame;
    }
}

TEST(Skills, ADeathDropsTheDefenceSkinAndTheChargePicture) {
    Stage game;
    Dino &hardened = aboutToUseSkill(Stage::walker(stegosaurus)),
         &charged = aboutToUseSkill(Stage::walker(monoclonius));
    const auto skillPictures = [] {
        return Stage::showing("stegosaurus_defense") + Stage::showing("monoclonius_charge");
    };
    game.frames(5);
    EXPECT_EQ(skillPictures(), 2);
    // Both skills run for 150 frames, so on frame 6 it is the death that has to remove the
    // pictures.
    hardened.livepoint = charged.livepoint = 0;
    game.frames();
    EXPECT_EQ(skillPictures(), 0);
    EXPECT_TRUE(game.shows("stegosaurus_die_0"));
}

TEST(Skills, ThreeAreBroughtFiftyFramesApart) {
    const struct {
        SpeciesKey parent, brought;
        Point at;
    } cases[] = {{brachiosaurus, babybrachiosaurus, {300, 160}},
                 {gianttriceratops, triceratops, {300, 160}},
                 {raptorking, raptor, {-32, 288}}};
    for (const auto& [parent, brought, at] : cases) {
        Stage game;
        aboutToUseSkill(Stage::walker(parent)).speed = 0;
        std::vector<int> arrivals;
        for (int frame = 1; frame <= 250; ++frame) {
            game.frames();
            // The 1 is the parent, so equal sizes mean that nobody new has come. The loop goes 100
            // frames past the third arrival, where a fourth would be recorded.
            if (Gamevars.dino_holder.size() == arrivals.size() + 1) continue;
            arrivals.push_back(frame);
            EXPECT_EQ(Gamevars.dino_holder.back()->species.key, brought);
            EXPECT_EQ(Gamevars.dino_holder.back()->drawnPosition(), at);
        }
        EXPECT_THAT(arrivals, ElementsAre(50, 100, 150));
    }
}

TEST(Eggs, HatchEvenInAPauseAndOnlyThenTakeTheirHits) {
    Stage game;
    Gamevars.damagepeluru[DamageClass::Fire1] = 25;
    Dino& egg = spawnDino(babybrachiosaurus, {.point = 3, .at = Point{300, 160}, .egg = true});
    egg.attackedfire1 = true;
    game.frames(100);
    // Paused frames count towards the 120 an egg needs: this is frame 119, and the next one
    // hatches it.
    game.pausedFrames(19);
    EXPECT_EQ(egg.type(), EntityType::egg);
    EXPECT_EQ(egg.layer(), 160);
    // A difference of 1 is the egg without the baby; after hatching, -1 is the baby without the
    // egg.
    EXPECT_EQ(game.showing("effect_egg") - game.showing("brachiosaurus_baby"), 1);

    game.pausedFrames(1);
    EXPECT_EQ(game.showing("effect_egg") - game.showing("brachiosaurus_baby"), -1);
    EXPECT_EQ(damageTaken(egg), 0);
    // The hit requested before the first frame is taken in this first running frame after
    // hatching, together with the first step of 0.7.
    game.frames();
    EXPECT_EQ(damageTaken(egg), 25);
    EXPECT_DOUBLE_EQ(egg.x, 300.7);
}

}  // namespace
