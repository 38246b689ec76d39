/*
 * Runs in two phases, switched by `entering`: enter() moves the pictures in by a frame count, and
 * idle() then keeps them swaying and serves the quit dialog. A tap counts only in the second phase
 * and leads to the story the first time, to the level select afterwards.
 */
#include "menus/Bg_mainmenu.h"

#include "core/LoadPage.h"
#include "core/Pictures.h"

namespace {

constexpr double slideSpeed = 10;
constexpr int titleAppears = 30, titleFalls = 33, titleLands = 36;
constexpr int roarPeriod = 1200;

}  // namespace

Bg_mainmenu::Bg_mainmenu(SceneNode& node)
    : EntityComponent(node),
      bg(addPicture(graphic, Assets.textures_menu, "cover1", {.at = field.centre(), .pointer = true})),
      head(addPicture(graphic, Assets.textures_menu, "cover2", {.at = {1050, 220}})),
      claw(addPicture(graphic, Assets.textures_menu, "cover3", {.at = {1045, 460}})),
      man(addPicture(graphic, Assets.textures_menu, "cover4", {.at = {125, 760}})),
      title(addPicture(graphic, Assets.textures_menu, "judul cover", {.at = {384, 150}, .scale = 2, .alpha = 0})),
      taptext(
          addPicture(graphic, Assets.textures_menu, "tap to play", {.at = {384, 400}, .scale = 0.8, .visible = false})),
      quitDialog(graphic) {
    bg.node.onClick.connect(this, [this] { on_click(); });
}

void Bg_mainmenu::update() {
    EntityComponent::update();
    if (entering) {
        enter();
    } else {
        idle();
    }
}

void Bg_mainmenu::enter() {
    // The count starts at -30, so the first 30 updates move nothing. The slide then takes counts 1
    // to 36, which is 360 pixels: the head goes from x 1050 to 690 and the man from y 760 to 400.
    // A change to titleLands therefore also changes where they stop.
    if (++entering_delay <= 0) return;
    head.transform.x -= slideSpeed;
    claw.transform.x -= slideSpeed;
    man.transform.y -= slideSpeed;

    if (entering_delay == titleAppears) showTitle(2, 0.3);
    if (entering_delay == titleFalls) showTitle(1.3, 0.6);
    if (entering_delay == titleLands) {
        Gamevars.boom_sfx.play();
        showTitle(1, 1);
        taptext.transform.visible = true;
        entering = false;
    }
}

void Bg_mainmenu::showTitle(double scale, double alpha) {
    title.transform.setScale(scale);
    title.transform.alpha = alpha;
}

void Bg_mainmenu::idle() {
    taptext.transform.alpha = promptBlink.tick() ? 0.8 : 1;
    head.transform.y += headBob.tick();
    claw.transform.y += clawBob.tick();
    man.transform.y += manBob.tick();

    // The first idle frame roars, and then every 1200th after it.
    if (sound_delay == 0) Gamevars.title_roar_sfx.play();
    sound_delay = (sound_delay + 1) % roarPeriod;

    // Called only from here, so the dialog does not take the back key during the entrance.
    quitDialog.update();
}

void Bg_mainmenu::on_click() {
    if (entering) return;
    Gamevars.btn_sfx.play();
    // Disconnected before the screen change is asked for, so a second tap cannot ask again.
    bg.node.onClick.disconnectAll();
    if (Gamevars.story_showed) {
        changeScreen(GameMode::levelselect);
        return;
    }
    // Saved before it is seen, so that a player who leaves during the story is not made to start it again.
    Gamevars.story_showed = true;
    Gamevars.save();
    changeScreen(GameMode::story);
}
