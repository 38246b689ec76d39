/*
 * Checks the tower library page by page: the place of each box, its texts, the locks and the two
 * arrows. A test starts with everything unlocked or with a new player's progress, goes to a page
 * with openPage, taps an entry and reads the box, the texts and select_library. Pages 1 to 3 are
 * trees of seven buildings, pages 4 and 5 are rows of three, so positions and box pictures are
 * chosen by page number. openPage counts its steps from page 1 and therefore needs a freshly
 * opened library.
 */
#include <set>

#include "support/Looks.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr Point towerTab{458, 46}, previousArrow{92, 276}, nextArrow{676, 276};
constexpr Point hut{384, 180};

Progress allUnlocked() {
    Progress progress;
    progress.info_tower.values.fill(true);
    return progress;
}

// Reaches page 4, say, by three taps on the next arrow, and finally empties the list of sounds so
// that the caller counts just those of its own taps.
void openPage(TestGame& game, int page) {
    game.tap(towerTab);
    // The arrows follow the tab a frame later.
    game.frames();
    for (int shown = 1; shown < page; ++shown) game.tap(nextArrow);
    game.sounds();
}

TEST(TowerLibrary, EveryBuildingOpensItsBoxInItsPlace) {
    struct Spot {
        Point entry, box;
    };
    // A tree's hut has its box 143 below it, the middle pair 160 to the side and 70 down, and the
    // bottom four 143 above. On the row pages the box stands 123 above the entry.
    const std::vector<Spot> tree{{hut, {384, 323}},        {{300, 270}, {460, 340}}, {{468, 270}, {308, 340}},
                                 {{255, 360}, {255, 217}}, {{345, 360}, {345, 217}}, {{428, 360}, {428, 217}},
                                 {{513, 360}, {513, 217}}};
    const std::vector<Spot> row{{{284, 310}, {284, 187}}, {{384, 310}, {384, 187}}, {{484, 310}, {484, 187}}};

    TestGame game(GameMode::library, allUnlocked());
    openPage(game, 1);
    std::set<std::string> keys, titles;
    for (int page = 1; page <= 5; ++page) {
        SCOPED_TRACE(page);
        EXPECT_TRUE(game.shows("name_" + std::to_string(page)));
        EXPECT_EQ(game.shows("line_tower_attack_2"), page <= 3);
        EXPECT_EQ(game.shows("tower library_46"), page == 4);
        EXPECT_EQ(game.shows("tower library_54"), page == 5);
        for (const Spot& spot : page <= 3 ? tree : row) {
            game.tap(spot.entry);
            EXPECT_THAT(placesOf(page <= 3 ? "box keterangan2" : "box keterangan3"), ElementsAre(spot.box));
            keys.insert(Gamevars.select_library);
            titles.insert(game.texts().at(0));
            // The second tap on the entry puts the box away before the next entry is tried.
            game.tap(spot.entry);
        }
        // On page 5 this tap changes nothing, since the last page has no next one.
        game.tap(nextArrow);
    }
    // Three trees of seven and two rows of three make 27, so a key or title used twice would leave
    // its set smaller.
    EXPECT_THAT(keys, SizeIs(27));
    EXPECT_THAT(titles, SizeIs(27));
}

// The library keeps its own words for each building, even where the build ring's numbers differ or come to differ.
TEST(TowerLibrary, EveryBoxShowsTheFixedTextsOfItsBuilding) {
    using Texts = std::vector<std::string>;
    // Indexed by page and then by entry, in the order of tree and row below. A building on a tree
    // page has its title, a figure, a speed and two or three lines; a stone or a pile has just its
    // title and lines. Whole lists are compared, so the order in which the texts come counts too.
    const std::vector<std::vector<Texts>> pages{
        {{"ARROW HUT", "40", "average", "throwing arrows to", "damaging nearby", "enemies"},
         {"DUAL ARROW HUT", "50", "fast", "add an extra man", "to double it up"},
         {"POISON SPEAR", "60", "average", "poison and slow the", "enemies using the", "poison spears"},
         {"ARROW BLASTER", "40 per arrow", "average", "blast an amount of", "arrows to damage", "an enemy"},
         {"POWER ARROW", "100", "slow", "blast all enemies in", "it's arrow's path"},
         {"ACID SPRAY", "75 per ball", "average", "spraying acid balls", "with more poison", "and slow effect"},
         {"TOXIC SPURT", "35", "very fast", "rapidly shooting", "toxic projectiles", "with slow effect"}},
        {{"FIRE HUT", "25", "fast", "throwing fire arrows", "to burn", "the enemies"},
         {"TORCH TOSSER", "80", "average", "deal splash damage to", "an enemy and all", "enemies nearby it"},
         {"FIRE BURNER", "35", "very fast", "burn them all", "with the", "rapid fire attack"},
         {"FIRE BURST", "100", "fast", "shoots fire projectiles", "with a critical chance", "(2.5x dmg)"},
         {"FIREBALL LAUNCHER", "120 per ball", "average", "spreads fireballs to", "an enemy direction"},
         {"TNT TOWER", "90", "average", "blast all enemies", "in range", "with an explosion"},
         {"SUN TOWER", "35", "very fast", "sun blessed tower", "with a very", "long range attack"}},
        {{"STONE HUT", "120", "very slow", "throwing rocks", "to deal", "greater damage"},
         {"STONE JAVELIN", "200", "very slow", "more advance stone", "weapon with", "more damage"},
         {"STONE BALL", "80", "average", "throwing bouncy balls", "to hit", "multiple enemies"},
         {"STONE SNIPER", "300", "very slow", "long ranged, with a", "chance of a huge", "damage (4x dmg)"},
         {"MULTITARGET", "200", "very slow", "directly hit multiple", "targets at", "the same time"},
         {"EARTH SHAKER", "80", "average", "shake the ground", "and", "slow them all"},
         {"SMASHER", "500", "super slow", "throwing big stone", "with a 25%", "stun chance"}},
        {{"SWIFT STONE", "add more", "attack speed", "to nearby towers"},
         {"POWER STONE", "add more damage", "to nearby towers"},
         {"SHARPEYE STONE", "add more range", "to nearby towers"}},
        {{"FREEZING PILE", "freeze all enemies", "within range.", "Slowing their movement", "while on range"},
         {"WILD ROOT", "entangle enemies", "within range with roots.", "Enemies can't move", "while entangled"},
         {"ROTTEN MEAT PILE", "reduce within range", "enemies armor.", "Enemies will receive", "more damage"}},
    };
    const std::vector<Point> tree{hut, {300, 270}, {468, 270}, {255, 360}, {345, 360}, {428, 360}, {513, 360}};
    const std::vector<Point> row{{284, 310}, {384, 310}, {484, 310}};

    TestGame game(GameMode::library, allUnlocked());
    openPage(game, 1);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        // page counts from 0 here, so the trees are 0 to 2 and the rows 3 and 4.
        const std::vector<Point>& spots = page < 3 ? tree : row;
        for (std::size_t entry = 0; entry < spots.size(); ++entry) {
            game.tap(spots[entry]);
            EXPECT_EQ(game.texts(), pages[page][entry]);
            game.tap(spots[entry]);
        }
        game.tap(nextArrow);
    }
}

// A stone's or a pile's box holds its title and up to four lines, and leaves the row of buildings below it clear.
TEST(TowerLibrary, ARowBoxHoldsItsTextsAboveTheRow) {
    TestGame game(GameMode::library, allUnlocked());
    openPage(game, 4);
    for (int page = 4; page <= 5; ++page) {
        for (const Point entry : {Point{284, 310}, {384, 310}, {484, 310}}) {
            SCOPED_TRACE(testing::PrintToString(std::pair(page, entry)));
            game.tap(entry);
            const Scene scene = Scene::capture();
            const Rect box = scene.picture("box keterangan3")->box;
            for (const Scene::Item& text : scene.texts) EXPECT_TRUE(box.contains(text.box)) << text.name;
            for (const Scene::Item& picture : scene.pictures) {
                // What stands at exactly the entry's height of 310 is taken to be the row of
                // buildings, and the box, centred 123 higher, must not touch it.
                if (picture.at.y == entry.y) {
                    EXPECT_FALSE(box.overlaps(picture.box)) << picture.name;
                }
            }
            game.tap(entry);
        }
        game.tap(nextArrow);
    }
}

TEST(TowerLibrary, ANewPlayerHasOnlyTheHuts) {
    TestGame game(GameMode::library);
    openPage(game, 2);
    // Of the page's seven buildings only the hut is open.
    EXPECT_THAT(placesOf("dino library lock"), SizeIs(6));
    game.tap(hut);
    EXPECT_THAT(placesOf("tower library_19"), ElementsAre(hut));
    EXPECT_THAT(game.texts(), ElementsAre("FIRE HUT", "25", "fast", "throwing fire arrows", "to burn", "the enemies"));
    // A press on a locked entry closes the hut's box and opens none of its own.
    game.tap({255, 360});
    EXPECT_THAT(game.texts(), IsEmpty());
}

TEST(TowerLibrary, OnlyAnArrowThatCanStepSoundsAndClearsTheSelection) {
    struct Case {
        int page;
        Point press;
        int pageAfter;
    };
    constexpr Point heading{400, 220};
    // Page 1 has no way back and page 5 none forward, so those presses keep the page and the
    // selection and make no sound, as does a press on the heading.
    for (const Case& expected : {Case{1, previousArrow, 1}, Case{2, previousArrow, 1}, Case{4, nextArrow, 5},
                                 Case{5, nextArrow, 5}, Case{4, heading, 4}}) {
        SCOPED_TRACE(testing::PrintToString(std::pair(expected.page, expected.press)));
        const bool steps = expected.pageAfter != expected.page;
        TestGame game(GameMode::library, allUnlocked());
        openPage(game, expected.page);
        // An entry is selected first, so that a cleared selection can be told from one that was
        // never made; the sound of this tap is then dropped from the count.
        game.tap(expected.page <= 3 ? hut : Point{284, 310});
        game.sounds();
        game.tap(expected.press);
        EXPECT_EQ(Gamevars.changelibrary, expected.pageAfter);
        EXPECT_THAT(game.sounds(), SizeIs(steps ? 1 : 0));
        EXPECT_EQ(Gamevars.select_library == "none", steps);
    }
}

}  // namespace
