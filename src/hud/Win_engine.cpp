/*
 * Counts clear frames until the level is won, then runs the win window from a second counter. The
 * win itself is passed on through Gamevars: detectWin() sets the status and the pause, and
 * update() reads that status to call celebrate(). All of the window's pictures are made in the
 * constructor and stay hidden until their frame comes.
 */
#include "hud/Win_engine.h"

#include <algorithm>

#include "core/Pictures.h"
#include "hud/Button_continue.h"
#include "hud/EndWindowPlaces.h"
#include "hud/Stamp.h"
#include "net/Functions.h"

namespace {

using namespace winPlaces;

constexpr int clearFramesToWin = 150;
constexpr double windowStartY = -286, windowSpeed = 20;

// The window's timeline.
constexpr int fruitsShowFrame = 50;
// One row for each berry, read with the berry's index, so there must be at least
// Progress::bestRating rows.
constexpr struct {
    int frame;
    Sfx Sounds::*sound;
} fruitLights[] = {{80, &Sounds::fruit1_sfx},
                   {95, &Sounds::fruit2_sfx},
                   {115, &Sounds::fruit3_sfx},
                   {150, &Sounds::fruit4_sfx},
                   {200, &Sounds::fruit5_sfx}};
constexpr Stamp perfectStamp{.appears = 210, .nears = 213, .lands = 216};
constexpr int continueFrame = 230;

// Keeps the better rating and opens the next level if this was the highest open one. It saves at once rather than
// when the player goes on, since a phone may close a game that waits at the window.
void keepWin() {
    int& rating = Gamevars.rating(Gamevars.gamelevel);
    rating = std::max(rating, Gamevars.playerlife);
    // Replaying an older level leaves levelnow alone. Winning the last level takes it past the
    // level count, which the level select reads as everything won.
    if (Gamevars.levelnow == Gamevars.gamelevel) ++Gamevars.levelnow;
    Gamevars.save();
}

}  // namespace

Win_engine::Win_engine(SceneNode& node) : EntityComponent(node) {
    const TextureAtlas& atlas = Assets.textures_other;
    setLayer(layers::hud);
    // Hides the pictures' parent and not the entity, because EntityComponent::update() makes the
    // entity visible again every frame.
    graphic.transform.visible = false;
    addBackdrop(graphic, atlas, field.centre());
    bg_win = &addPicture(graphic, atlas, "you win window", {.at = {restsAt.x, windowStartY}});
    // With five berries the middle one is 2, so the offsets run from -2 to 2 spacings around the
    // centre.
    constexpr int middleBerry = Progress::bestRating / 2;
    for (int fruit = 0; fruit < std::ssize(buah); ++fruit) {
        const Point at = restsAt + berriesAt + Point{berrySpacing * (fruit - middleBerry), 0};
        buah[fruit] = &addPicture(graphic, atlas, "buah_1", {.at = at, .visible = false});
    }
    perfect = &addPicture(graphic, atlas, "perfect", {.at = restsAt + perfectAt, .visible = false});
}

void Win_engine::update() {
    EntityComponent::update();
    // Runs first, so the window starts in the same update in which the win is found.
    detectWin();
    if (Gamevars.gamestatus == GameStatus::win) celebrate();
}

void Win_engine::detectWin() {
    if (Gamevars.gamepause || !Gamevars.dino_holder.empty() || Gamevars.playerlife <= 0) return;
    if (++countspawn < clearFramesToWin) return;
    // The pause also closes the test above, so the win is kept only once.
    Gamevars.gamepause = true;
    Gamevars.gamestatus = GameStatus::win;
    keepWin();
}

void Win_engine::celebrate() {
    if (++timerwin == 1) {
        Gamevars.bgm_play.stop();
        Gamevars.boss_bgm.stop();
        Gamevars.youwin.play();
        graphic.transform.visible = true;
    }
    // The window drops a little too far for one frame, which gives it a bump.
    double& windowY = bg_win->transform.y;
    windowY = windowY < restsAt.y ? windowY + windowSpeed : restsAt.y;

    lightFruits();
    if (Gamevars.playerlife >= Progress::bestRating) {
        perfectStamp.apply(timerwin, perfect->transform);
        if (timerwin == perfectStamp.appears) Gamevars.perfect_sfx.play();
    }
    // An exact match, as the counter passes this frame once and a second button must not be added.
    if (timerwin == continueFrame) Functions.world->addNew<Button_continue>();
}

void Win_engine::lightFruits() {
    for (int fruit = 0; fruit < std::ssize(buah); ++fruit) {
        if (timerwin == fruitsShowFrame) buah[fruit]->transform.visible = true;
        // With three lives left, berries 0, 1 and 2 light at frames 80, 95 and 115, and the other
        // two stay dark.
        if (timerwin == fruitLights[fruit].frame && fruit < Gamevars.playerlife) {
            (Gamevars.*fruitLights[fruit].sound).play();
            buah[fruit]->show("buah_0");
        }
    }
}
