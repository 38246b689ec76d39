/*
 * Shows a gain of coins as a label that climbs for 30 unpaused frames and then leaves the world.
 */
#include "hud/AddCoinsText.h"

#include "core/Pictures.h"
#include "net/Functions.h"
#include "net/Pool.h"

namespace {
constexpr int lifetime = 30;
constexpr double risingSpeed = 0.5;
}  // namespace

AddCoinsText::AddCoinsText(SceneNode& node)
    : EntityComponent(node),
      text(addLabel(graphic, "", {.scale = 0.6, .align = TextAlign::TopLeft, .tint = 0xFFFF00})) {
    onPool = true;
    setLayer(layers::hud);
}

void AddCoinsText::show(int amount) {
    auto& gain = Pool.create<AddCoinsText>();
    gain.init(amount);
    Functions.world->add(gain);
}

void AddCoinsText::init(int amount) {
    delay = 0;
    setPosition({520, 21});
    text.setText("+" + std::to_string(amount));
}

void AddCoinsText::update() {
    EntityComponent::update();
    if (Gamevars.gamepause) return;
    // The sound waits for the first running frame, so a gain shown during a pause is heard only
    // afterwards. The label climbs 15 pixels, from 21 to 6.
    if (++delay == 1) Gamevars.add_coin_sfx.play();
    y -= risingSpeed;
    if (delay == lifetime) Functions.world->remove(*this);
}
