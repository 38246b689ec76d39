/*
 * Moves entities in and out of the world, keeping three records in step: the node's children, the
 * list by addition and the lists by type. Adding starts a new life; removing hands the object to
 * the pool or to the engine.
 */
#include "net/WorldComponent.h"

#include "net/Functions.h"
#include "net/Input.h"
#include "net/Pool.h"

namespace {

// From the back, because what leaves is mostly young: shots, sparks and numbers.
void eraseOne(std::vector<EntityComponent*>& list, const EntityComponent& entity) {
    // The base of a reverse iterator lies one past its element, hence the step back. The entity
    // must be in the list.
    list.erase(std::find(list.rbegin(), list.rend(), &entity).base() - 1);
}

}  // namespace

WorldComponent::WorldComponent(SceneNode& node) : NodeComponent(node) { Functions.world = this; }

void WorldComponent::add(EntityComponent& entity) {
    if (entity.isInWorld) return;
    entity.world = this;
    entity.isInWorld = true;
    // This is what makes every LifeRef taken in an earlier stay lapse.
    ++entity.lives;
    joinTypeList(entity);
    node.addChild(entity.node);
    byAddition.push_back(&entity);
}

void WorldComponent::remove(EntityComponent& entity) {
    if (!entity.isInWorld) return;
    entity.isInWorld = false;
    leaveTypeList(entity);
    eraseOne(byAddition, entity);
    if (entity.onPool) {
        Pool.recycle(entity);
    } else {
        SceneEngine::instance().discard(entity.node);
    }
    // Called last, so the hook finds the entity already out of every list.
    entity.removed();
}

void WorldComponent::removeAll() {
    while (!node.children().empty()) remove(*node.children().front()->component<EntityComponent>());
}

void WorldComponent::update() {
    Input.update();
    node.sortChildrenByKey(&SceneNode::UserData::layer);
}

void WorldComponent::joinTypeList(EntityComponent& entity) {
    if (entity.type() != EntityType::none) byType[entity.type()].push_back(&entity);
}

void WorldComponent::leaveTypeList(EntityComponent& entity) {
    // The type must still be the one it joined under, or the search runs in the wrong list.
    if (entity.type() != EntityType::none) eraseOne(byType[entity.type()], entity);
}
