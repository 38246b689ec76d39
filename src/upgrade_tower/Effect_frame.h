#pragma once

#include "net/WorldComponent.h"
#include "towers/RingOpener.h"

// Adds the ring's 31 buttons and its frame to a level, all hidden.
void createButtons(WorldComponent& world);

// The picture behind the ring's buttons (`bingkai` is frame). Slots and buildings open their rings through it.
class Effect_frame final : public EntityComponent, public RingOpener {
public:
    explicit Effect_frame(SceneNode& node);

    void openBuildRing(Tower_slot& slot, RingSide side) override;
    void openMenu(Building& building, RingSide side) override;
    void update() override;

private:
    void init(const EntityComponent& target, const bool& targetImgArea, RingFacing facing);

    AnimatedSprite& img;
    // The slot or building that the ring is open on, and its flag that says so.
    const EntityComponent* tower = nullptr;
    const bool* imgArea = nullptr;
};
