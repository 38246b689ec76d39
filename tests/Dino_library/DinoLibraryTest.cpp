/*
 * Drives the dinosaur library by taps and compares what the screen shows with Gamevars and the
 * saved progress. Each test starts its own TestGame from a Progress that says which species were
 * met, then reads back the box, the portraits and the marks. Entries are found by position: they
 * stand 67 apart across and 75 apart down, starting at (216, 170).
 */
#include <set>

#include "support/Looks.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

constexpr Point dinoTab{310, 46}, towerTab{458, 46}, backButton{160, 36}, emptyBoard{140, 200};
constexpr Point iguanadon{283, 170}, raptor{417, 245}, monoclonius{484, 320};
constexpr const char* box = "status library dino box";

// Sets both flags, so a species counts as met and its entry as still new; looking at the entry
// later clears info_dino.
Progress havingMet(std::initializer_list<SpeciesKey> met) {
    Progress progress;
    for (const SpeciesKey species : met) progress.spawn_dino[species] = progress.info_dino[species] = true;
    return progress;
}

std::string portrait(int number) { return "dino library button sprite_" + std::to_string(number); }

TEST(DinoLibrary, EveryCellHasItsOwnSpeciesAndPortraits) {
    Progress progress;
    progress.spawn_dino.values.fill(true);
    TestGame game(GameMode::library, progress);
    std::set<std::string> keys;
    for (int cell = 0; cell < 24; ++cell) {
        SCOPED_TRACE(cell);
        const int row = cell / 6, column = cell % 6;
        const Point place{216.0 + 67 * column, 170.0 + 75 * row};
        // Cell 0 has sprite 1 at rest and 2 when selected, cell 23 has 47 and 48.
        EXPECT_THAT(placesOf(portrait(2 * cell + 1)), ElementsAre(place));
        game.tap(place);
        EXPECT_THAT(placesOf(portrait(2 * cell + 2)), ElementsAre(place));
        // The upper two rows hang the box 143 below the entry and the lower two put it 143 above:
        // row 1 stands at y 245 with its box at 388, row 2 at 320 with its box at 177.
        EXPECT_THAT(placesOf(box), ElementsAre(place + Point{0, row < 2 ? 143.0 : -143.0}));
        // The box is only as wide as its longest text, which must still fit in it.
        const Scene scene = Scene::capture();
        for (const Scene::Item& text : scene.texts)
            EXPECT_TRUE(scene.picture(box)->box.contains(text.box)) << text.name;

        // A species' key is its title in small letters, run together.
        std::string name = game.texts().at(0);
        std::erase(name, ' ');
        EXPECT_THAT(Gamevars.select_library, testing::StrCaseEq(name));
        keys.insert(name);
        game.tap(place);
        EXPECT_FALSE(game.shows(box));
    }
    EXPECT_THAT(keys, SizeIs(24));
}

TEST(DinoLibrary, AnEntryIsNewUntilItIsLookedAt) {
    TestGame game(GameMode::levelselect, havingMet({SpeciesKey::raptor, SpeciesKey::babybrachiosaurus}));
    EXPECT_TRUE(game.shows("library tanda seru"));
    game.open(GameMode::library);
    // 23 of the 24 entries are locked, as the raptor is the only species met that has an entry.
    EXPECT_THAT(placesOf("dino library lock"), SizeIs(23));
    EXPECT_THAT(placesOf("library new"), ElementsAre(raptor + Point{0, 20}));
    int strongFrames = 0;
    for (int frame = 0; frame < 40; ++frame, game.frames()) strongFrames += transformOf("library new").alpha == 1;
    EXPECT_EQ(strongFrames, 18);

    game.tap(raptor);
    EXPECT_THAT(game.texts(), ElementsAre("RAPTOR", "1500", "3", "fast", "ABLE TO BLINK", "A FEW DISTANCE AHEAD"));
    EXPECT_FALSE(game.shows("library new"));
    EXPECT_FALSE(game.saved().info_dino[SpeciesKey::raptor]);

    // The baby brachiosaurus has no entry, so its flag could never be cleared and must not count.
    game.open(GameMode::levelselect);
    EXPECT_FALSE(game.shows("library tanda seru"));
}

TEST(DinoLibrary, WhatAPressDoesToAnOpenBox) {
    struct Case {
        const char* what;
        Point press;
        std::string selection;
        bool boxShows;
    };
    // The raptor's box is centred at (417, 388) and covers the entry at (484, 320), so that press
    // must go to the box. A locked entry takes the selection yet opens no box.
    for (const Case& expected :
         {Case{"the box, over a later entry", monoclonius, "raptor", true},
          Case{"the tab that is open", dinoTab, "raptor", true}, Case{"another entry", iguanadon, "iguanadon", true},
          Case{"a locked entry", {216, 170}, "babyiguanadon", false}, Case{"the board", emptyBoard, "none", false},
          Case{"the back button", backButton, "none", false}}) {
        SCOPED_TRACE(expected.what);
        TestGame game(GameMode::library,
                      havingMet({SpeciesKey::raptor, SpeciesKey::iguanadon, SpeciesKey::monoclonius}));
        game.tap(raptor);
        game.tap(expected.press);
        EXPECT_EQ(Gamevars.select_library, expected.selection);
        EXPECT_EQ(game.shows(box), expected.boxShows);
    }
}

TEST(DinoLibrary, TheSelectionOutlastsAChangeOfTabAndTheBackKey) {
    // A tab stands in front when it comes after the board in the list of pictures. shows() must be
    // asked as well: find gives the end for an absent tab, which would also compare as later than
    // the board.
    const auto isBeforeBoard = [](const char* tab) {
        const std::vector<std::string> order = TestGame::pictures();
        return TestGame::shows(tab) && std::ranges::find(order, tab) > std::ranges::find(order, "dino library board");
    };
    TestGame game(GameMode::library, havingMet({SpeciesKey::raptor}));
    game.tap(raptor);
    game.tap(towerTab);
    EXPECT_FALSE(game.shows(box));
    EXPECT_TRUE(isBeforeBoard("tab library4") && !isBeforeBoard("tab library1"));
    game.tap(dinoTab);
    EXPECT_TRUE(game.shows(box));
    EXPECT_TRUE(isBeforeBoard("tab library2") && !isBeforeBoard("tab library3"));

    game.tap(towerTab);
    game.back();
    game.await(GameMode::levelselect);
    game.open(GameMode::library);
    EXPECT_TRUE(game.showsText("RAPTOR"));
}

}  // namespace
