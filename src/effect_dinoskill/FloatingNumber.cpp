/*
 * Shows numbers that spring up from a point and then come down. `launch` starts the flight,
 * `update` moves it, and once the rise is over each class decides in `fall` how the number comes
 * down and when it leaves the world.
 */
#include "effect_dinoskill/FloatingNumber.h"

#include "core/Pictures.h"
#include "net/Functions.h"
#include "platform/Random.h"

namespace {

constexpr std::uint32_t yellow = 0xFFFF00, red = 0xFF0000;

}  // namespace

FloatingNumber::FloatingNumber(SceneNode& node, std::uint32_t tint, const FrameList& border)
    : EntityComponent(node),
      txt(addLabel(addPicture(graphic, Assets.textures_other, border), "", {.scale = 0.6, .tint = tint})) {
    onPool = true;
    setLayer(layers::aboveField);
}

// Sets all the state of a flight, so an object can be launched again. The fraction is cut off:
// 12.9 shows as 12. Sideways speed is -3 to 2.
void FloatingNumber::launch(Point from, double amount) {
    setPosition(from);
    txt.setText(std::to_string(static_cast<int>(amount)));
    velocity = {randomBelow(6) - 3.0, -5};
    rising = true;
    delay = 0;
}

void FloatingNumber::update() {
    EntityComponent::update();
    if (Gamevars.gamepause) return;

    setPosition(position() + velocity);
    if (rising) {
        velocity.y += gravity;
        rising = velocity.y < 0;
    } else {
        fall(++delay);
    }
}

MoneyText::MoneyText(SceneNode& node) : FloatingNumber(node, yellow, {}) {}

void MoneyText::init(Point from, int amount) {
    launch(from, amount);
    Gamevars.overlays->showCoinGain(amount);
}

// It lands beside the body and lies there for a while.
void MoneyText::fall(int frame) {
    constexpr int landing = 10, leaving = 40;
    // Falls faster on frames 1 to 9 and lies still from frame 10.
    velocity = frame < landing ? velocity + Point{0, gravity} : Point{};
    if (frame == leaving) Functions.world->remove(*this);
}

CriticalText::CriticalText(SceneNode& node) : FloatingNumber(node, red, "critical") {}

void CriticalText::init(Point from, double amount) {
    launch(from, amount);
    // Must follow `launch`, which sets the speed to -5; the result is -5 to -9.
    velocity.y -= randomBelow(5);
    Gamevars.critical_sfx.play();
}

void CriticalText::fall(int frame) {
    constexpr int leaving = 30;
    velocity.y += gravity;
    if (frame == leaving) Functions.world->remove(*this);
}
