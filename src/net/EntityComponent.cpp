/*
 * Ties an entity to its world's lists by type, which collide() searches for overlaps.
 */
#include "net/EntityComponent.h"

#include "net/Functions.h"
#include "platform/ClassName.h"

EntityComponent::EntityComponent(SceneNode& node) : NodeComponent(node), graphic(node.makeChild<AnimatedSprite>()) {}

void EntityComponent::setType(EntityType newType) {
    // Setting the same type again keeps the entity's place in the list, which decides who
    // collide() finds first.
    if (newType == entityType) return;
    // Leaves while the old type is still set, and joins only under the new one.
    if (isInWorld) world->leaveTypeList(*this);
    entityType = newType;
    if (isInWorld) world->joinTypeList(*this);
}

void EntityComponent::setHitbox(int boxWidth, int boxHeight, int boxOriginX, int boxOriginY) {
    width = boxWidth;
    height = boxHeight;
    originX = boxOriginX;
    originY = boxOriginY;
}

EntityComponent* EntityComponent::collide(EntityType otherType, double atX, double atY) const {
    if (!world) return nullptr;
    const std::vector<EntityComponent*>& others = world->ofType(otherType);
    // Searched from the back, so the latest to join wins.
    for (auto other = others.rbegin(); other != others.rend(); ++other) {
        if (collideWith(**other, atX, atY)) return *other;
    }
    return nullptr;
}

double EntityComponent::distanceFrom(const EntityComponent& other) const {
    return Functions.distanceRects(hitbox(), other.hitbox());
}

// typeid on the object gives its actual class, not this base.
std::string EntityComponent::getClassName() const { return qualifiedClassName(typeid(*this)); }
