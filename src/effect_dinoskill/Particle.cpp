/*
 * Emits short-lived pictures, each kind ruled by its row in a table. setup() draws the starting
 * offset and velocity once, and update() then only moves, shrinks and counts down, all of which
 * stands still in a pause.
 */
#include "effect_dinoskill/Particle.h"

#include "core/Pictures.h"
#include "net/Functions.h"
#include "net/Pool.h"
#include "platform/Random.h"

namespace {

Point none() { return {}; }
// Draws of 20 and 3 give a point 5 to the right and 7 above.
Point underfoot() { return {randomBelow(30) - 15.0, randomBelow(5) - 10.0}; }
Point drifting() { return {(randomBelow(6) - 3) * 0.1, (randomBelow(6) - 3) * 0.1}; }
Point rising() { return {0, -3.0 - randomBelow(5)}; }

FrameList fivePicturesFrom(int first) { return FrameList::numbered("particles_dino_", first, first + 4) + ""; }

struct ParticleRule {
    FrameList frames;
    int rate, lifetime;
    // Added to the followed dinosaur's.
    int layer;
    Point (*drawOffset)();
    Point (*drawVelocity)();
    // Taken off its scale every frame.
    double shrink = 0;
};

const EnumArray<Particle::Kind, ParticleRule> rules{{{
    {fivePicturesFrom(10), 20, 10, -1, underfoot, none},
    {fivePicturesFrom(15), 5, 60, 3, none, drifting, 0.01},
    {fivePicturesFrom(20), 5, 60, 3, none, rising},
}}};

}  // namespace

Particle::Particle(SceneNode& node)
    : EntityComponent(node), img(addPicture(graphic, Assets.textures_other, {}, {.repeat = false})) {
    onPool = true;
}

void Particle::emit(Kind kind, Point at, const EntityComponent& followed) {
    auto& particle = Pool.create<Particle>();
    particle.setup(kind, at, followed);
    Functions.world->add(particle);
}

void Particle::setup(Kind kind, Point at, const EntityComponent& followed) {
    const ParticleRule& rule = rules[kind];
    p_type = kind;
    target = LifeRef(&followed);
    delay = rule.lifetime;
    img.setFrames(rule.frames);
    img.setFrameRate(rule.rate);
    // A pooled particle may still have the reduced scale of an earlier blink.
    img.transform.setScale(1);
    setPosition(at + rule.drawOffset());
    velocity = rule.drawVelocity();
}

void Particle::update() {
    EntityComponent::update();
    if (Gamevars.gamepause) return;

    const ParticleRule& rule = rules[p_type];
    // The layer is first set here, not in setup().
    if (const EntityComponent* followed = target.get()) setLayer(followed->layer() + rule.layer);
    img.transform.setScale(img.transform.scaleX - rule.shrink);
    setPosition(position() + velocity);
    if (--delay == 0) Functions.world->remove(*this);
}
