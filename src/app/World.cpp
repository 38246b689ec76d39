/*
 * Runs the game's world frame by frame and swaps its screens. A screen change sets
 * `Gamevars.loading` and `loading_assets`; the world then asks for the atlases of the new mode,
 * waits over as many frames as they need, and adds the objects. In a level, other code opens
 * windows and texts through `Gamevars.overlays`, which points here.
 */
#include "app/World.h"

#include "app/LevelSetup.h"
#include "app/MenuScreens.h"
#include "core/Assets.h"
#include "dino/Dino.h"
#include "hud/AddCoinsText.h"
#include "hud/Tutorial.h"
#include "hud/Win_engine.h"
#include "hud/Window_lose.h"

namespace {

struct Screen {
    GameMode mode;
    void (AtlasLibrary::*requestAtlases)();
    Sfx Sounds::*music;
    void (*addObjects)(WorldComponent&);
};

// `buildScreen` looks its row up by mode and counts on finding one, so a new `GameMode` needs a
// row here.
constexpr Screen screens[] = {
    {GameMode::menu, &AtlasLibrary::init_menu, &Sounds::bgm_menu, setUpTitle},
    {GameMode::story, &AtlasLibrary::init_story, &Sounds::bgm_menu, setUpStory},
    {GameMode::levelselect, &AtlasLibrary::init_levelselect, &Sounds::bgm_levelselect, setUpLevelSelect},
    {GameMode::shop, &AtlasLibrary::init_shop, &Sounds::bgm_levelselect, setUpShop},
    {GameMode::library, &AtlasLibrary::init_library, &Sounds::bgm_levelselect, setUpLibrary},
    {GameMode::game, &AtlasLibrary::init_level, &Sounds::bgm_play, setUpLevel},
};

}  // namespace

World::World(SceneNode& node) : WorldComponent(node) { Gamevars.overlays = this; }

void World::update() {
    // Done before the objects update, so that their searches find the dinosaurs where this frame
    // began.
    Gamevars.quadtree.clear();
    for (Dino* dino : Gamevars.dino_holder) Gamevars.quadtree.insert(*dino);
    WorldComponent::update();
    if (Gamevars.loading) buildScreen();
}

void World::removeAll() {
    WorldComponent::removeAll();
    // The lists hold plain pointers, so they are emptied along with the objects that they point
    // to.
    Gamevars.clearVector();
}

void World::buildScreen() {
    const Screen& screen = *std::ranges::find(screens, Gamevars.gamemode, &Screen::mode);
    // The exchange makes this happen once per change. Later frames only wait below, with `loading`
    // still set.
    if (std::exchange(Gamevars.loading_assets, false)) {
        Assets.clearAssets();
        (Assets.*screen.requestAtlases)();
        Assets.init_font();
    }
    if (!Assets.allReady()) return;

    // Screens that share a tune, such as the shop and the library, let it play on instead of
    // starting it again.
    if (Sfx& music = Gamevars.*screen.music; !music.playing()) music.loop();
    screen.addObjects(*this);
    Gamevars.loading = false;
}

void World::showTutorial(int step) { addNew<Tutorial>(step); }

void World::showLoseWindow() { addNew<Window_lose>(); }

void World::watchForWin() { addNew<Win_engine>(); }

void World::showCoinGain(int amount) { AddCoinsText::show(amount); }
