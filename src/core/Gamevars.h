#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/Field.h"
#include "core/LevelOverlays.h"
#include "core/Progress.h"
#include "core/QuadTree.h"
#include "core/Sounds.h"
#include "platform/LocalStore.h"

class Button_spawn;
class Button_stage;
class Defender;
class Dino;
class Marker;
class SupportStone;
struct LevelFile;

enum class GameMode { menu, story, levelselect, shop, library, game };

// `pause` only means that no level has been set up yet; pausing a level sets `gamepause`.
enum class GameStatus { pause, game, tutorial, win, lose };

// The player's four skills.
enum class Skill { lightning, entrapment, eggnition, headKnock, count };

// Everything that has one damage value for all its shots (`peluru` is a shot).
// clang-format off
enum class DamageClass {
    Peluru1, Peluru2, Peluru4, Peluru5, Peluru6, Fire1, Fire2, Fire3, Stone1, Stone2, Stone3, Stone4, Effect_active1,
    count
};
// clang-format on

// Which screen shows and what is chosen on it. It lasts across screen changes but is not saved.
struct Navigation {
    static constexpr int noLevel = -1;

    GameMode gamemode = GameMode::menu;
    // The curtain is shut and the next screen is not built yet.
    bool loading = false;
    // The next screen's atlases are still to be asked for.
    bool loading_assets = false;
    // A screen change has begun: the screen still shows under the closing curtain, but takes nothing more.
    bool leaving = false;
    // A press of the back key, which stays pending until a screen takes it.
    bool back_pressed = false;

    // The level chosen on the level select or being played.
    int gamelevel = 0;
    // The level select's page, 0 to 5.
    int changemap = 0;

    // The shop's selected upgrade, 1 to 15, or 0.
    int selectupgrade = 0;

    enum class LibraryTab { dino, tower };
    LibraryTab library_tab = LibraryTab::dino;
    // The library's page: 0 for the dinosaurs, 1 to 5 for the buildings.
    int changelibrary = 0;
    // The key of the selected library entry.
    std::string select_library = "none";

    // A screen that is being left takes the key and does nothing with it.
    bool takeBackPress() { return std::exchange(back_pressed, false) && !leaving; }
};

// The level being played. Outside a level it holds whatever the last one left.
struct LevelState {
    static constexpr int totalplayerlife = 5;

    const LevelFile* loadpath = nullptr;
    int gamemoney = 0;
    // Falls below 0 if several dinosaurs reach a gate at once.
    int playerlife = 0;
    bool gamepause = false;
    GameStatus gamestatus = GameStatus::pause;

    // What is selected: a slot's name, "active1" to "active4" for a skill's restore box, or nothing.
    std::string slotname;

    // The build ring: the category last chosen, whether that category's ring is to open, and whether the ring has
    // acted.
    enum class Category { none, tower, pasif, corrupt };
    Category selected = Category::none;
    bool animexit = false;
    bool optiontower = false;

    // The skills that may be used in this level, that are armed, and that are cooling down.
    EnumArray<Skill, bool> activeskill_avail{{true}}, active, attacked_active;
    // The skill that is new in this level blinks until one is tapped.
    bool shownewpower = false;

    // The display is counting down to the next wave.
    bool countdownwave = false;
    // A wave is being spawned.
    bool dino_engine = false;
    Button_spawn* buttonplay = nullptr;

    // The latest shot of a class sets the damage of every shot of that class, whichever tower fired it.
    EnumArray<DamageClass, double> damagepeluru;

    void disarmSkills() { active = {}; }
};

// Groups of objects that the world owns. Each object enters and leaves its list itself.
struct SharedLists {
    std::vector<Dino*> dino_holder;
    // Attack towers and corrupt piles.
    std::vector<Defender*> tower_holder;
    std::vector<SupportStone*> pasif_holder;
    // The poison markers on dinosaurs, the other markers, and the sun beams.
    std::vector<Marker*> poison_holder, effect_holder, sinar_holder;
    std::vector<Button_stage*> btn_stage_holder;

    void clearVector() { *this = {}; }
};

// The state that the whole game shares.
struct GameState : Progress, Navigation, LevelState, SharedLists, Sounds {
    LocalStore savegame;
    LevelOverlays* overlays = nullptr;
    // Rebuilt from `dino_holder` at the start of every frame. A dinosaur is taken out of it at once as it starts dying,
    // until the next rebuild, and as it leaves the world.
    QuadTree<Dino> quadtree{field};
    // The top-left corners of the level's road tiles.
    std::vector<Point> earthquake_holder;

    // Whoever changes the progress saves at once, since every screen change loads it again.
    void save();
    void load() { readFrom(savegame); }

    // Takes the coins if there are enough, and otherwise plays the refusal.
    bool spend(int price);
};

inline GameState Gamevars;
