/*
 * Finds its way by waiting for the game mode or a drawn picture, then tapping. What to do is read
 * from Gamevars; where to tap comes from the buttons' classes, the captured scene or fixed points.
 * After taps that could fail silently, `require` compares Gamevars with what was expected and
 * throws. `collectFruits` leads to the level select, from where `shop` and `readLibrary` go out
 * and come back, and `startNextLevel` leaves for the next level.
 */
#include "campaign/Menus.h"

#include "Dino_library/DinoLibraryEntry.h"
#include "Dino_library/Library.h"
#include "menus/Button_stage.h"
#include "menus/LevelSelectButtons.h"
#include "net/Functions.h"
#include "upgrade_buttons_shop/ShopButtons.h"
#include "upgrade_buttons_shop/ShopUpgrade.h"

namespace {

// Limits both the wait for a picture and the repeated taps of `tapUntil`.
constexpr int patienceFrames = 1000;
constexpr Point towerTab{458, 46}, nextPageArrow{676, 276};

// The towers' own upgrades are cheap and always count, so they come first.
constexpr ShopUpgrade::Bonus wishList[] = {
    {&Progress::upgradetower1damage, 30}, {&Progress::upgradetower2damage, 30}, {&Progress::upgradetower3speed, 30},
    {&Progress::upgradetower2range, 20},  {&Progress::upgradetower1effect, 30}, {&Progress::upgradeskill1, 250},
    {&Progress::upgradepasif1speed, 10},  {&Progress::upgradepasif1speed, 30},  {&Progress::upgradestunrange, 20},
    {&Progress::upgradeskill2, 30},       {&Progress::upgradeskill4, 30},
};

// The first wish that is still open, if the berries cover it.
const ShopUpgrade* nextPurchase() {
    // A wish is met once its field reaches the value. `upgradepasif1speed` stands twice: at 10 the
    // first entry is met, and the one for 30 is still open.
    const auto* wish = std::ranges::find_if(
        wishList, [](const ShopUpgrade::Bonus& bonus) { return Gamevars.*bonus.field < bonus.value; });
    if (wish == std::end(wishList)) return nullptr;
    // Only the first open wish is looked for. If it cannot be bought, the answer is null even when
    // a later wish could be, so the berries are kept for it.
    for (const ShopUpgrade& upgrade : shopUpgrades()) {
        // `canBuy` must come first, since the result of `nextLevel` is dereferenced without a
        // check.
        if (upgrade.canBuy(Gamevars) && upgrade.nextLevel(Gamevars)->bonus.field == wish->field) return &upgrade;
    }
    return nullptr;
}

bool hasNewDinosaur() { return std::ranges::any_of(Gamevars.info_dino.values, std::identity{}); }

void require(bool holds, const std::string& complaint) {
    if (!holds) throw std::runtime_error(complaint);
}

}  // namespace

void Menus::passTitle() {
    game.await(GameMode::menu);
    // The story is a stop on the way only while `story_showed` is unset, so it is waited for only
    // then.
    if (!Gamevars.story_showed) tapUntil(GameMode::story);
    tapUntil(GameMode::levelselect);
}

void Menus::shop() {
    if (!nextPurchase()) return;
    tapPicture("button_sell_out");
    game.await(GameMode::shop);
    // The wish is chosen afresh after each purchase, because buying changes the fields and the
    // berries it depends on.
    while (const ShopUpgrade* upgrade = nextPurchase()) {
        const int berries = Gamevars.berriesLeft();
        game.tap(upgrade->place);
        game.tap(Button_shop_buy::place);
        // Without this check a tap that buys nothing would leave the same upgrade next in line,
        // and the loop would not end.
        require(Gamevars.berriesLeft() < berries, "the shop did not sell " + std::string(upgrade->title));
    }
    goBack();
}

void Menus::readLibrary() {
    if (!hasNewDinosaur()) return;
    tapPicture("btn_library_new0");
    game.await(GameMode::library);
    const std::vector<DinoLibraryEntry*> entries = Functions.world->classAll<DinoLibraryEntry>();
    // Entries and rows are matched by index alone, so `classAll` must give the entries in the
    // order of `rows()`.
    for (std::size_t cell = 0; cell < entries.size(); ++cell) {
        if (!Gamevars.info_dino[DinoLibraryEntry::rows()[cell].species]) continue;
        game.tap(entries[cell]->position());
        // The backdrop closes the info box, which may cover the next entry.
        game.tap({field.x + 1, field.y + 1});
    }
    require(!hasNewDinosaur(), "an entry of the library is still new after it was opened");

    game.tap(towerTab);
    // The arrows show a frame after the tab.
    game.frames();
    // One tap for each page from `arrowPage` up to `corruptPage`; the check below notices if a
    // turn was missed.
    for (int page = library::arrowPage; page < library::corruptPage; ++page) game.tap(nextPageArrow);
    require(Gamevars.changelibrary == library::corruptPage, "the library's pages did not turn");
    goBack();
}

void Menus::startNextLevel() {
    const int level = Gamevars.levelnow;
    // `changemap` counts worlds from 0 and `worldOf` from 1: from map 0 to a level in world 3
    // takes two taps. It turns forward only.
    for (int page = Gamevars.changemap; page < worldOf(level) - 1; ++page) {
        game.tap(Button_map::placeOf(Button_map::Direction::next));
    }
    if (Gamevars.gamelevel != level) game.tap(Button_stage::placeOf(stageOf(level)));
    tapPicture("button_play_out");
    game.await(GameMode::game);
    require(Gamevars.gamelevel == level, "level " + std::to_string(level) + " did not start");
}

void Menus::collectFruits() {
    // Both are noted before leaving the game screen, to be compared with what the level select has
    // on record.
    const int level = Gamevars.gamelevel, fruits = Gamevars.playerlife;
    tapPicture("button_continue_1");
    game.await(GameMode::levelselect);
    require(Gamevars.levelnow > level && Gamevars.rating(level) == fruits, "the win was not recorded");
}

void Menus::tapPicture(std::string_view name) {
    const auto shows = [name] { return Scene::capture().picture(name) != nullptr; };
    require(game.framesUntil(shows, patienceFrames), "\"" + std::string(name) + "\" did not show");
    // The scene is captured again, since the one that `shows` looked at is gone by now.
    game.tap(Scene::capture().picture(name)->at);
}

// For the screens that go on at a tap anywhere.
void Menus::tapUntil(GameMode next) {
    const auto start = SceneEngine::instance().frame();
    // The mode is checked before each tap, so that none is spent on the screen that was waited
    // for.
    while (Gamevars.gamemode != next && SceneEngine::instance().frame() - start < patienceFrames)
        game.tap(field.centre());
    // If the loop ran out of patience, it falls to this wait to notice.
    game.await(next);
}

void Menus::goBack() {
    tapPicture("button_back_out");
    game.await(GameMode::levelselect);
}
