#pragma once

#include "net/EntityComponent.h"

// What the dinosaurs know of the buildings in `Gamevars.tower_holder`. A corrupt pile ignores both calls.
class Defender : public EntityComponent {
public:
    using EntityComponent::EntityComponent;

    // Some dinosaur has died or reached a gate, whether or not this building was aiming at it.
    virtual void dropTarget() {}
    // The mother rex's roar has reached it.
    virtual void requestStun() {}
};
