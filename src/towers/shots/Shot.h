#pragma once

#include "core/Gamevars.h"
#include "dino/Dino.h"
#include "net/Functions.h"
#include "net/LifeRef.h"
#include "net/Pool.h"

// What a tower hands to a shot. Each kind of shot takes what it needs.
struct Launch {
    Point from;
    // In degrees.
    double angle = 0;
    double speed = 0;
    Dino* target = nullptr;
    double damage = 0;
};

struct ShotKind {
    DamageClass damageClass;
    EntityType type;
    // What a hit sets on the dinosaur.
    HitRequest request;
    FrameList frames;
    int rate = 10;
    double scale = 0.5;
    // The side of its square hitbox.
    int size = 5;
    int layer = layers::air;
    Sfx Sounds::*launchSound = nullptr;
    Sfx Sounds::*hitSound = nullptr;
};

// Anything that a tower throws (`peluru` is a shot). A shot never takes hit points: it sets a request, which the
// dinosaur resolves with the damage that the shot's class has by then. A step runs to its end even if the shot has
// left the world halfway through it.
class Shot : public EntityComponent {
public:
    void setup(const Launch& launch);
    void update() final;

protected:
    Shot(SceneNode& node, const ShotKind& kind);

    virtual void takeOff(const Launch& launch) = 0;
    virtual void step() = 0;

    void hit(Dino& dino) const;
    void leave() { Functions.world->remove(*this); }
    void leaveIfOut();
    virtual bool isTooHigh() const;
    bool overlaps(const Dino& dino) const { return collideWith(dino, x, y); }
    bool touches(const Dino& dino) const;
    // Turns the picture, which is drawn pointing right.
    void pointAlong(Point direction);

    // Where on a dinosaur the shots that fly level are aimed.
    static Point aimPointOn(const Dino& dino) { return {dino.x, dino.y - 10}; }
    // A vector of that length in the same direction; to the right if there is no direction.
    static Point withLength(Point direction, double length);

    const ShotKind& kind;
    AnimatedSprite& img;
    // Once it has gone on to another life, the shot gives it up as it gives up one that dies.
    LifeRef<Dino> target;
};

// Puts a shot of that class into the air.
template <class Kind>
void shoot(const Launch& launch) {
    auto& shot = Pool.create<Kind>();
    shot.setup(launch);
    Functions.world->add(shot);
}
