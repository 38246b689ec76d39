/*
 * Each update counts one frame, lets the stamp shape the banner from that count, and then pushes
 * it away; a paused game freezes all three.
 */
#include "hud/Wave_text.h"

#include "core/Pictures.h"
#include "hud/Stamp.h"
#include "net/Functions.h"

namespace {
constexpr Stamp stamp{.appears = 16, .nears = 18, .lands = 21};
constexpr int lastStillFrame = 60;
constexpr double outOfSight = 1200;
}  // namespace

Wave_text::Wave_text(SceneNode& node, bool finalWave)
    : EntityComponent(node),
      img(addPicture(graphic, Assets.textures_other, finalWave ? "final wave" : "incoming wave", {.scale = 0})) {
    setPosition(field.centre());
    setLayer(layers::banner);
}

void Wave_text::update() {
    EntityComponent::update();
    if (Gamevars.gamepause) return;
    stamp.apply(++delay, img.transform);
    if (delay == stamp.appears) Gamevars.incoming_sfx.play();
    // The step grows by one each frame, so from frame 61 the banner moves 3, 4, 5 and so on.
    if (delay > lastStillFrame) x += xv++;
    if (x > outOfSight) Functions.world->remove(*this);
}
