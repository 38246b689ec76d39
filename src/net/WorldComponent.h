#pragma once

#include <vector>

#include "net/EntityComponent.h"
#include "net/EnumArray.h"

// Holds the entities of the current screen, and keeps them in the order in which they are updated and drawn.
class WorldComponent : public NodeComponent {
public:
    // Makes itself `Functions.world`.
    explicit WorldComponent(SceneNode& node);

    // An entity added during a frame is updated at the end of that frame. Adding it again changes nothing.
    void add(EntityComponent& entity);
    // Makes a new entity and adds it.
    template <class Entity, class... Args>
    Entity& addNew(Args&&... args) {
        auto& entity = makeNode<Entity>(std::forward<Args>(args)...);
        add(entity);
        return entity;
    }
    // The entity goes to the pool, or is freed when the frame is over. Removing it again changes nothing.
    void remove(EntityComponent& entity);
    virtual void removeAll();

    // The earliest added entity that is a `Kind`, if there is one. It looks through all of them, so keep the answer
    // rather than asking every frame.
    template <class Kind>
    Kind* classFirst() const {
        for (EntityComponent* entity : byAddition) {
            if (auto* found = dynamic_cast<Kind*>(entity)) return found;
        }
        return nullptr;
    }
    // Every entity that is a `Kind`, in the order added.
    template <class Kind>
    std::vector<Kind*> classAll() const {
        std::vector<Kind*> all;
        for (EntityComponent* entity : byAddition) {
            if (auto* found = dynamic_cast<Kind*>(entity)) all.push_back(found);
        }
        return all;
    }
    // In the order in which they took the type.
    const std::vector<EntityComponent*>& ofType(EntityType type) const { return byType[type]; }

    // Runs before any entity of the frame.
    void update() override;

private:
    friend class EntityComponent;

    void joinTypeList(EntityComponent& entity);
    void leaveTypeList(EntityComponent& entity);

    std::vector<EntityComponent*> byAddition;
    EnumArray<EntityType, std::vector<EntityComponent*>> byType;
};
