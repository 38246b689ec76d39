/*
 * Covers a change of screen with a curtain that also carries the change out. changeScreen() sets
 * the new mode and makes a LoadPage, whose update() closes the jaws frame by frame. Once they are
 * shut the old world is removed and Gamevars.load() is called; update() then waits for
 * Gamevars.loading to turn false before it opens. One counter times both halves and restarts when
 * the jaws shut.
 */
#include "core/LoadPage.h"

#include "core/Canvas_holder.h"
#include "core/LevelRules.h"
#include "core/Pictures.h"
#include "net/Functions.h"

namespace {

constexpr double upperJawOpen = -150.5, upperJawShut = 149.5, lowerJawOpen = 662.5;
constexpr double closingSpeed = 30, openingSpeed = 32;
constexpr int biteFrame = 5;
constexpr int swooshFrame = 30;

// The jaws take every press that falls on them.
AnimatedSprite& addJaw(AnimatedSprite& graphic, const char* picture, double y) {
    return addPicture(graphic, Assets.textures_loadpage, picture, {.at = {384, y}, .pointer = true});
}

}  // namespace

void changeScreen(GameMode mode) {
    Gamevars.gamemode = mode;
    Gamevars.leaving = true;
    SceneEngine::instance().root.makeChild<LoadPage>();
}

// The children are made in the order the members are declared, so the upper jaw is drawn over the
// lower one and the text over both.
LoadPage::LoadPage(SceneNode& node)
    : EntityComponent(node),
      lowerJaw(addJaw(graphic, "dino teeth_2", lowerJawOpen)),
      upperJaw(addJaw(graphic, "dino teeth_1", upperJawOpen)),
      text(addPicture(graphic, Assets.textures_loadpage, "text loading", {.at = {384, 420}, .visible = false})) {
    // The jingles too, or a quick try again would play the lost level's over the new level's music.
    for (Sfx* sound : {&Gamevars.title_roar_sfx, &Gamevars.boss_bgm, &Gamevars.bgm_levelselect, &Gamevars.bgm_menu,
                       &Gamevars.bgm_play, &Gamevars.sun_tower_sfx, &Gamevars.youwin, &Gamevars.youlose}) {
        sound->stop();
    }
}

bool LoadPage::anyShowing() {
    return std::ranges::any_of(SceneEngine::instance().root.children(),
                               [](const auto& child) { return child->template component<LoadPage>() != nullptr; });
}

void LoadPage::update() {
    EntityComponent::update();
    if (closing) {
        close();
    } else if (!Gamevars.loading) {
        open();
    }
}

void LoadPage::close() {
    moveJaws(closingSpeed);
    // At 30 a frame the upper jaw goes from -150.5 to 149.5 in ten frames, while the lower one
    // rises from 662.5 to 362.5.
    if (upperJaw.transform.y >= upperJawShut) {
        text.transform.visible = true;
        closing = false;
        counter = 0;
        tearDownScreen();
    }
    // This falls on the fifth closing frame. On the shutting frame the reset counter only reaches
    // 1, and open() counts on from there.
    if (++counter == biteFrame) Gamevars.bite_sfx.play();
}

void LoadPage::tearDownScreen() {
    Gamevars.leaving = false;
    Gamevars.loading = true;
    Gamevars.loading_assets = true;
    if (auto* circle = Functions.world->classFirst<Canvas_holder>()) circle->clear();
    Functions.world->removeAll();
    Gamevars.load();
}

void LoadPage::open() {
    if (++counter == swooshFrame) {
        Gamevars.swoosh_sfx.play();
        text.transform.visible = false;
    } else if (counter > swooshFrame) {
        moveJaws(-openingSpeed);
        // The 300 back at 32 a frame takes ten frames and ends at 682.5, past the mark, so a test
        // for equality would miss it.
        if (lowerJaw.transform.y >= lowerJawOpen) finish();
    }
}

void LoadPage::finish() {
    // This comes first because anyShowing() must not find this very curtain, or no tutorial would
    // start.
    SceneEngine::instance().discard(node);
    // Of several curtains, only the last to open may start the tutorial: the level may yet be rebuilt behind another.
    if (Gamevars.gamemode != GameMode::game || anyShowing()) return;
    if (const int step = rulesOf(Gamevars.gamelevel).tutorialStep) Gamevars.overlays->showTutorial(step);
}

void LoadPage::moveJaws(double distance) {
    upperJaw.transform.y += distance;
    lowerJaw.transform.y -= distance;
}
