#pragma once

#include <typeindex>
#include <unordered_map>

#include "net/EntityComponent.h"

// Keeps the reusable entities that have left the world. They are never freed, so a pointer to one stays valid.
class EntityPool {
public:
    // The idle object of exactly this class that left last, just as it left, or else a new one. The taker sets it up
    // and adds it to the world.
    template <class Entity>
    Entity& create() {
        const auto& idle = shelves[typeid(Entity)].children();
        if (idle.empty()) return makeNode<Entity>();
        SceneNode& node = *idle.back();
        SceneEngine::instance().backstage.addChild(node);
        return static_cast<Entity&>(*node.component<NodeComponent>());
    }

    // For the world alone.
    void recycle(EntityComponent& entity) { shelves[typeid(entity)].addChild(entity.node); }

private:
    std::unordered_map<std::type_index, SceneNode> shelves;
};

inline EntityPool Pool;
