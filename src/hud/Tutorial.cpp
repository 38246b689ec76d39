/*
 * Pauses the level while instruction pages are shown. The constructor sets the pause and the
 * tutorial status, update() grows each page and then waits for a tap or a back press, and
 * advance() turns to the next page or hands the level back.
 */
#include "hud/Tutorial.h"

#include "hud/TutorialSteps.h"
#include "net/Functions.h"

namespace {

constexpr int growthFrames = 5;

}  // namespace

Tutorial::Tutorial(SceneNode& node, int step)
    : EntityComponent(node),
      tut_type(step),
      bg(addBackdrop(graphic, Assets.textures_level, {})),
      img(addPicture(graphic, Assets.textures_level, {}, {.scale = 0, .pointer = true})),
      tips(addPicture(img, Assets.textures_level, "tutorial_12")),
      ok(graphic, Assets.textures_level, {"button_ok_1", "button_ok_0"}, {.visible = false}) {
    setPosition(field.centre());
    setLayer(layers::tutorial);
    bg.node.onPress.connect(this, [this] { backdropPress.take(); });
    Gamevars.gamepause = true;
    Gamevars.gamestatus = GameStatus::tutorial;
}

void Tutorial::update() {
    EntityComponent::update();
    // Steps count from 1 and the array from 0. Since the page is read anew in every frame,
    // advance() only has to change tut_type.
    const TutorialStep& step = tutorialSteps[tut_type - 1];
    img.show(step.page);
    tips.transform.y = step.headerY;
    ok.img.transform.y = step.okY;
    if (entering_delay < growthFrames) return grow();

    // Both are asked, so that one release ends both presses.
    const bool okTapped = ok.released();
    if (backdropPress.released() || okTapped) advance();
    if (Gamevars.takeBackPress()) advance();
}

void Tutorial::grow() {
    const bool grown = ++entering_delay == growthFrames;
    // Five frames give scales of 0.2, 0.4, 0.6, 0.8 and 1. The OK button is hidden until the last.
    img.transform.setScale(1.0 * entering_delay / growthFrames);
    ok.img.transform.visible = grown;
    if (grown) Gamevars.tutor_sfx.play();
}

void Tutorial::advance() {
    // Step 4 leads to 12, whose next is 0, so the tutorial ends there.
    if (const int next = tutorialSteps[tut_type - 1].next) {
        tut_type = next;
        entering_delay = 0;
        return;
    }
    Functions.world->remove(*this);
    Gamevars.gamestatus = GameStatus::game;
    Gamevars.gamepause = false;
}
