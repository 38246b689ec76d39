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
            game.tap(spot.entry);
        }
        game.tap(nextArrow);
    }
    EXPECT_THAT(keys, SizeIs(27));
    EXPECT_THAT(titles, SizeIs(27));
}

TEST(TowerLibrary, ANewPlayerHasOnlyTheHuts) {
    TestGame game(GameMode::library);
    openPage(game, 2);
    EXPECT_THAT(placesOf("dino library lock"), SizeIs(6));
    game.tap(hut);
    EXPECT_THAT(placesOf("tower library_19"), ElementsAre(hut));
    EXPECT_THAT(game.texts(), ElementsAre("FIRE HUT", "25", "fast", "throwing fire arrows", "to burn", "the enemies"));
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
    for (const Case& expected : {Case{1, previousArrow, 1}, Case{2, previousArrow, 1}, Case{4, nextArrow, 5},
                                 Case{5, nextArrow, 5}, Case{4, heading, 4}}) {
        SCOPED_TRACE(testing::PrintToString(std::pair(expected.page, expected.press)));
        const bool steps = expected.pageAfter != expected.page;
        TestGame game(GameMode::library, allUnlocked());
        openPage(game, expected.page);
        game.tap(expected.page <= 3 ? hut : Point{284, 310});
        game.sounds();
        game.tap(expected.press);
        EXPECT_EQ(Gamevars.changelibrary, expected.pageAfter);
        EXPECT_THAT(game.sounds(), SizeIs(steps ? 1 : 0));
        EXPECT_EQ(Gamevars.select_library == "none", steps);
    }
}

}  // namespace
