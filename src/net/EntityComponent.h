#pragma once

#include <bit>
#include <cstdint>
#include <string>

#include "net/EntityType.h"
#include "platform/AnimatedSprite.h"
#include "platform/SceneEngine.h"

class WorldComponent;

// The base of every object that the game shows or runs each frame.
class EntityComponent : public NodeComponent {
public:
    explicit EntityComponent(SceneNode& node);

    // In design pixels. The node follows at the start of the next update.
    double x = 0, y = 0;
    // The hitbox: its size, and how far its top-left corner lies left of and above the position.
    int width = 0, height = 0, originX = 0, originY = 0;
    // The object goes back to the pool when it leaves the world, instead of being freed.
    bool onPool = false;
    // Shows nothing itself. Every picture of the entity hangs under it.
    AnimatedSprite& graphic;

    Point position() const { return {x, y}; }
    void setPosition(Point point) {
        x = point.x;
        y = point.y;
    }

    EntityType type() const { return entityType; }
    void setType(EntityType newType);

    // Objects are updated and drawn in ascending order of layer. A fraction is cut off.
    int layer() const { return node.userData.layer; }
    void setLayer(double newLayer) { node.userData.layer = static_cast<int>(newLayer); }

    void setHitbox(int boxWidth, int boxHeight, int boxOriginX = 0, int boxOriginY = 0);
    Rect hitboxAt(double atX, double atY) const { return {atX - originX, atY - originY, 1.0 * width, 1.0 * height}; }
    Rect hitbox() const { return hitboxAt(x, y); }

    // Of the other entities of a type that this one would overlap at a place, the one that took the type last.
    EntityComponent* collide(EntityType otherType, double atX, double atY) const;
    bool collideWith(const EntityComponent& other, double atX, double atY) const {
        return &other != this && hitboxAt(atX, atY).overlaps(other.hitbox());
    }
    // The gap between the two hitboxes.
    double distanceFrom(const EntityComponent& other) const;
    // The distance that every range is measured in. It is an estimate that never reads short and reads up to 6 % long,
    // so nothing beyond a radius counts as within it, while something just inside may not. The game's ranges are
    // tuned to exactly these values.
    double distanceToPoint(Point point) const {
        // Halving a float's exponent is roughly taking its square root.
        const auto squared = static_cast<float>((x - point.x) * (x - point.x) + (y - point.y) * (y - point.y));
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(squared) + std::bit_cast<std::uint32_t>(1.0F);
        return std::bit_cast<float>(bits >> 1);
    }

    bool inWorld() const { return isInWorld; }
    // How many times it has joined a world. Each time a pooled object comes back it is a new dinosaur, shot or
    // building, and `LifeRef` tells the lives apart by this.
    unsigned life() const { return lives; }
    // The kind key: the class's name, such as "Tower1". A family that is one class and a table gives each row its own.
    virtual std::string getClassName() const;

    // Every override calls this first, so a move reaches the screen one frame later.
    void update() override {
        transform.setPosition({x, y});
        transform.visible = true;
    }
    // Runs once each time the entity leaves the world.
    virtual void removed() {}

private:
    friend class WorldComponent;

    EntityType entityType = EntityType::none;
    // The world it was last added to.
    WorldComponent* world = nullptr;
    bool isInWorld = false;
    unsigned lives = 0;
};
