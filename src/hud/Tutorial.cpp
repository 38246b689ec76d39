#include "hud/Tutorial.h"

#include "net/Functions.h"

namespace {

struct Step {
    const char* page;
    double okY, headerY;
    // The step that follows; 0 for none.
    int next = 0;
};

constexpr Step steps[] = {
    {"tutorial_1", 90, -130, 2},   {"tutorial_2", 100, -140},  {"tutorial_4", 100, -140},
    {"tutorial_3", 100, -140, 12}, {"tutorial_5", 105, -140},  {"tutorial_6", 105, -140},
    {"tutorial_7", 135, -175, 8},  {"tutorial_8", 85, -130},   {"tutorial_fire", 85, -130},
    {"tutorial_9", 85, -130, 6},   {"tutorial_10", 115, -160}, {"tutorial_11", 100, -150},
};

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
    bg.node.onPress.connect(this, [this] { backdropPress.clicked = true; });
    Gamevars.gamepause = true;
    Gamevars.gamestatus = GameStatus::tutorial;
}

void Tutorial::update() {
    EntityComponent::update();
    const Step& step = steps[tut_type - 1];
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
    img.transform.setScale(1.0 * entering_delay / growthFrames);
    ok.img.transform.visible = grown;
    if (grown) Gamevars.tutor_sfx.play();
}

void Tutorial::advance() {
    if (const int next = steps[tut_type - 1].next) {
        tut_type = next;
        entering_delay = 0;
        return;
    }
    Functions.world->remove(*this);
    Gamevars.gamestatus = GameStatus::game;
    Gamevars.gamepause = false;
}
