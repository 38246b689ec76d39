#pragma once

#include "net/LifeRef.h"

// A puff or a spark that a dinosaur's skill leaves behind. It takes only its layer from that dinosaur.
class Particle final : public EntityComponent {
public:
    enum class Kind { smoke, blink, heal, count };

    explicit Particle(SceneNode& node);

    static void emit(Kind kind, Point at, const EntityComponent& followed);

    void update() override;

private:
    void setup(Kind kind, Point at, const EntityComponent& followed);

    AnimatedSprite& img;
    Kind p_type = Kind::smoke;
    // It keeps the layer that it had when that dinosaur went on to another life.
    LifeRef<const EntityComponent> target;
    Point velocity;
    // The frames left to live.
    int delay = 0;
};
