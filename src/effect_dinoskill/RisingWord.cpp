/*
 * Floats a skill's picture up from a dinosaur's place for 30 unpaused frames, then removes it.
 */
#include "effect_dinoskill/RisingWord.h"

#include "core/Pictures.h"
#include "net/Functions.h"
#include "net/Pool.h"

namespace {

constexpr Point aboveFeet{0, -15};
constexpr int lifetime = 30;

}  // namespace

RisingWord::RisingWord(SceneNode& node) : EntityComponent(node), img(addPicture(graphic, Assets.textures_other, {})) {
    onPool = true;
    setLayer(layers::air);
}

void RisingWord::show(const SkillWord& word, const EntityComponent& dino) {
    auto& shown = Pool.create<RisingWord>();
    shown.img.show(word.picture);
    shown.rise = word.rise;
    shown.delay = 0;
    shown.setPosition(dino.position() + aboveFeet);
    Functions.world->add(shown);
}

void RisingWord::update() {
    EntityComponent::update();
    if (Gamevars.gamepause) return;

    // At 0.1 a frame, the dash climbs 3 pixels in its life. The dinosaur's position was read once,
    // so the word doesn't follow it.
    y -= rise;
    if (++delay == lifetime) Functions.world->remove(*this);
}
