#pragma once

#include <vector>

#include "net/EntityComponent.h"

// A reference to an entity for the stay in the world in which it was taken. Pooled objects are never freed, so a plain
// pointer stays valid after its entity leaves and comes to mean whatever the pool makes of the object next: a shot
// would chase, and a tower strike, the next dinosaur of the species wherever that comes in. Whatever keeps an entity
// from one frame to the next keeps it through this. Until the object is added again the reference still reaches it
// where it was left, so a shot at a dinosaur that has just gone through a gate flies on to the gate.
template <class Entity>
class LifeRef {
public:
    LifeRef() = default;
    explicit LifeRef(Entity* entity) : entity(entity), life(entity ? entity->life() : 0) {}

    // Nothing once its entity has begun another life.
    Entity* get() const { return entity && entity->life() == life ? entity : nullptr; }
    // It was taken, and its entity has begun another life since.
    bool lapsed() const { return entity && entity->life() != life; }

    bool operator==(const LifeRef&) const = default;

private:
    Entity* entity = nullptr;
    unsigned life = 0;
};

// Each of them, in the life it lives now.
template <class Entity>
std::vector<LifeRef<Entity>> lifeRefs(const std::vector<Entity*>& entities) {
    return std::vector<LifeRef<Entity>>(entities.begin(), entities.end());
}

// For those of the list that still live the life in which they were taken.
template <class Entity, class Act>
void forEachLiving(const std::vector<LifeRef<Entity>>& refs, Act act) {
    for (const LifeRef<Entity>& ref : refs) {
        if (Entity* entity = ref.get()) act(*entity);
    }
}
