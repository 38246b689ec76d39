/*
 * Follows buildings from the empty slot through construction, selection and sale to a restart of
 * the level. The tests act through taps, or by setting fields such as deletetower directly, and
 * read the result from the objects, from the shared Gamevars and from the pictures on screen.
 * Selection is shared state: Gamevars.slotname is empty when nothing is selected, and choosing one
 * slot or building closes the menu of the other. build starts a construction that needs sixty
 * steps, while buildFinished gives a tower that is ready, so the frame counts after them differ.
 */
#include "active_skills/Button_active.h"
#include "dino/Dino_engine.h"
#include "effect_dinoskill/Marker.h"
#include "towers/Battlefield.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

bool circleShows() { return TestGame::shows("circle"); }

// Counts free slots only, because a slot with a building on it does not show this picture.
int slotPictures() { return static_cast<int>(std::ranges::count(TestGame::pictures(), "build_1")); }

TEST(Slot, IsSelectedByAPressAndLetGoByTheNext) {
    Battlefield game;
    Tower_slot &first = *game.all<Tower_slot>().front(), &last = *game.all<Tower_slot>().back();
    // Switched on by hand so that the press below can be seen to cancel it.
    Gamevars.active[Skill::lightning] = true;

    game.tap(first.position());
    EXPECT_EQ(Gamevars.slotname, "slot1");
    EXPECT_TRUE(first.imgArea);
    EXPECT_FALSE(Gamevars.active[Skill::lightning]);
    EXPECT_THAT(game.sounds(), ElementsAre("_btn_tower"));

    game.tap(last.position());
    EXPECT_FALSE(first.imgArea);
    EXPECT_TRUE(last.imgArea);

    game.frames(10);
    game.tap(last.position());
    EXPECT_EQ(Gamevars.slotname, "");
    EXPECT_FALSE(last.imgArea);

    // In a lost level a press selects nothing.
    Gamevars.gamestatus = GameStatus::lose;
    game.tap(first.position());
    EXPECT_EQ(Gamevars.slotname, "");
}

TEST(Slot, TurnsItsRingAwayFromTheEdges) {
    using enum RingFacing;
    // One step decides: at x 735 the ring turns left and at 734 it does not, and at y 127 the
    // buttons go down while at 128 they stay. The sides come before the top: {32, 90} is also near
    // the top, yet its buttons go right.
    const struct {
        Point at;
        RingFacing frame, buttons;
    } cases[] = {
        {{32, 90}, right, right},  {{735, 90}, left, left},      {{64, 127}, normal, down},
        {{734, 90}, normal, down}, {{400, 128}, normal, normal},
    };
    Battlefield game;
    for (const auto& [at, frame, buttons] : cases) {
        const RingSide side = placeSlot(at).ringSide();
        EXPECT_EQ(std::pair(side.frame, side.buttons), std::pair(frame, buttons)) << at.x << ", " << at.y;
    }
}

TEST(Building, TakesSixtyUnpausedStepsToGoUp) {
    Battlefield game;
    Building& hut = build(BuildingKind::Tower1, placeSlot(game.middle));
    game.frames(30);
    // After 30 of 60 steps the bar reaches from its left end to the middle of the hut.
    const Rect halfFull = Scene::capture().picture("constructing_bar_2")->box;
    EXPECT_NEAR(halfFull.x, hut.x - 29.5, 1);
    EXPECT_NEAR(halfFull.right(), hut.x, 1);

    Gamevars.gamepause = true;
    // Longer than the whole construction, so a step taken during the pause would show at once.
    game.frames(100);
    Gamevars.gamepause = false;
    game.tap(hut.position());
    // The tap runs frames of its own, which count as steps too. With them, the 30 before the pause
    // and these 27 leave the hut one step short.
    game.frames(27);
    EXPECT_EQ(hut.towerMode, 0);
    EXPECT_FALSE(game.shows("tower_arrow hut 100_100"));

    game.frames();
    EXPECT_TRUE(game.shows("tower_arrow hut 100_100"));
    EXPECT_FALSE(game.shows("constructing_bar_2"));
    EXPECT_FALSE(hut.imgArea) << "a tap during construction opens nothing by itself";
    game.tap(hut.position());
    EXPECT_TRUE(hut.imgArea);
}

TEST(Building, MenuAndCircleFollowTheSelection) {
    Battlefield game;
    Building& hut = game.tower(TowerKey::arrow_hut);
    Building& stone = placeBuilding(TowerKey::support_damage, {620, 420});
    game.frames();

    game.press(hut.position());
    // Holding the press opens nothing; the menu waits for the release.
    game.frames(3);
    EXPECT_FALSE(hut.imgArea);
    game.release(hut.position());
    game.frames(2);
    EXPECT_TRUE(hut.imgArea);
    // The circle's width is twice the range, here 2 x 110.
    EXPECT_NEAR(Scene::capture().picture("circle")->box.width, 220, 5);

    game.tap(stone.position());
    EXPECT_FALSE(hut.imgArea);
    EXPECT_TRUE(stone.imgArea);
    game.frames(10);
    EXPECT_NEAR(Scene::capture().picture("circle")->box.width, 160, 5);

    game.tap(stone.position());
    EXPECT_FALSE(stone.imgArea || circleShows());
    EXPECT_EQ(Gamevars.slotname, "");

    game.tap(hut.position());
    game.tap(Point{620, 330});
    EXPECT_FALSE(hut.imgArea || circleShows()) << "a tap on the map closes the menu";
}

// Found in play: the circle of a closed menu stayed for as long as nothing else drew or cleared one, as a whole wave.
TEST(Building, ItsCircleGoesWithItsMenuUnlessTheNextSelectionDrewItsOwn) {
    const struct {
        const char* what;
        Point (*select)();
        std::optional<Point> circleAround;
    } cases[] = {
        {"a cooling skill's restore box",
         [] {
             // Set by hand so that the skill is cooling down and has a restore box to tap.
             Gamevars.activeskill_avail[Skill::lightning] = Gamevars.attacked_active[Skill::lightning] = true;
             return Point{SkillButtonRow::of(Skill::lightning).x, SkillButtonRow::y};
         },
         std::nullopt},
        {"a building still going up",
         [] {
             return build(BuildingKind::Tower1, placeSlot({620, 200})).position();
         },
         std::nullopt},
        // Higher up, so that it draws its circle before the first one closes its menu.
        {"a finished building",
         [] {
             return placeBuilding(TowerKey::stone_hut, {620, 200}).position();
         },
         Point{620, 200}},
    };
    for (const auto& [what, select, circleAround] : cases) {
        SCOPED_TRACE(what);
        Battlefield game;
        const Building& hut = game.tower(TowerKey::arrow_hut);
        const Point next = select();
        game.frames();
        game.tap(hut.position());
        ASSERT_TRUE(hut.imgArea && circleShows());
        game.tap(next);
        // Twice the sixty steps of a construction, so the building still going up is finished by
        // then and must not have brought a circle with it.
        game.frames(120);
        EXPECT_FALSE(hut.imgArea);
        const Scene scene = Scene::capture();
        const Scene::Item* circle = scene.picture("circle");
        // Comparing optionals covers both outcomes: no circle where none is expected, and
        // otherwise one around the right building.
        EXPECT_EQ(circle ? std::optional(circle->box.centre()) : std::nullopt, circleAround);
    }
}

// The same slot and the same pooled objects are used again and again, so anything left over from a sale shows here.
TEST(Building, EveryOneCanStandFightAndBeSold) {
    Battlefield game;
    Tower_slot& slot = placeSlot(game.middle);
    game.frames();
    const int freeSlots = slotPictures();

    for (int index = 0; index < static_cast<int>(TowerKey::count); ++index) {
        const auto key = static_cast<TowerKey>(index);
        SCOPED_TRACE(towerKeyNames[key]);
        Dino& dino = game.dummy({70, -30});
        Building& building = buildFinished(key, slot);
        game.frames(150);
        EXPECT_EQ(building.stats().key, key);
        EXPECT_EQ(slotPictures(), freeSlots - 1);
        // Compares two truths, so it also requires that a building without damage of its own
        // leaves the dinosaur unhurt.
        EXPECT_EQ(damageTaken(dino) > 0, building.stats().damagePeluru > 0);

        building.deletetower = true;
        // Gives the sale and the shots still in flight time to end before the checks that nothing
        // is left.
        game.frames(120);
        // The dummy does not die by itself, and would otherwise still stand there as a target for
        // the next building.
        Functions.world->remove(dino);
        EXPECT_EQ(slotPictures(), freeSlots);
        EXPECT_EQ(slot.building, nullptr);
        EXPECT_TRUE(Gamevars.tower_holder.empty() && Gamevars.pasif_holder.empty());
        EXPECT_TRUE(game.all<Shot>().empty());
    }
}

TEST(Building, ASoldTowerStillFiresTheShotThatFallsDueInItsLastStep) {
    Battlefield game;
    game.dummy({70, 0});
    Building& hut = game.tower(TowerKey::arrow_hut);
    // arrow_hut's first shot is due in frame 18, so the sale is asked for just before it, and the
    // same frame both fires and removes the hut.
    game.frames(17);
    hut.deletetower = true;
    EXPECT_THAT(game.framesWithSound("_arrow", 1), ElementsAre(1));
    EXPECT_FALSE(hut.inWorld());
    EXPECT_TRUE(Gamevars.tower_holder.empty());
}

TEST(Building, NothingIsLeftOfItWhenTheLevelRestarts) {
    Battlefield game;
    const int freeSlots = slotPictures();
    const std::vector<Tower_slot*> slots = game.all<Tower_slot>();
    buildFinished(TowerKey::support_range, *slots[3]);
    // Leaves behind a range bonus, a stun and a price, each of which could leak into the next
    // level. The new hut on the same slot must come out with the plain range of 110.
    buildFinished(TowerKey::dual_arrow_hut, *slots[4]).requestStun();
    slots[4]->totalprice = 250;
    game.frames(5);

    game.openLevel(1);
    EXPECT_EQ(slotPictures(), freeSlots);
    for (const Tower_slot* slot : game.all<Tower_slot>()) EXPECT_EQ(slot->totalprice, 0);

    const std::size_t before = game.pictures().size();
    const Building& hut = build(BuildingKind::Tower1, *game.all<Tower_slot>()[4]);
    // The sixty steps of the construction, after which the finished hut and its archer show.
    game.frames(60);
    EXPECT_EQ(hut.range(), 110);
    EXPECT_THAT(game.pictures(), Contains("tower_arrow hut 100_100"));
    EXPECT_EQ(game.pictures().size(), before + 3) << "a shadow, a press area, a hut and an archer in place of a slot";
}

TEST(Building, KindKeysAreTheNamesThatTheRulesCompare) {
    Battlefield game;
    Dino& raptor = game.dummy({}, SpeciesKey::raptor);
    Marker::put(Effect_es, raptor);
    // Dinosaurs and their engine carry the prefix dino:: in their key, buildings and effects do
    // not. Renaming a class must not change what getClassName returns. The list is evaluated in
    // order and creates most of its entities on the way, while the marker was put before it.
    const std::pair<const EntityComponent*, const char*> keys[] = {
        {&raptor, "dino::Dino_raptor"},
        {&game.dummy({0, 60}, SpeciesKey::babybrachiosaurus), "dino::Dino_babybrachiosaurus"},
        {&placeBuilding(TowerKey::fire_hut, {100, 100}), "Tower2"},
        {&placeBuilding(TowerKey::support_damage, {200, 100}), "Pasif2"},
        {&placeBuilding(TowerKey::corrupt_root, {300, 100}), "Corrupt2"},
        {Gamevars.effect_holder.back(), "Effect_es"},
        {&makeNode<Dino_engine>(), "dino::Dino_engine"}};
    for (const auto& [entity, key] : keys) EXPECT_EQ(entity->getClassName(), key);
}

}  // namespace
