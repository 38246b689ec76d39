#pragma once

#include <string>

#include "net/EntityComponent.h"
#include "towers/RingOpener.h"

// A place where the player can build. A press on a free one selects it, which opens the build ring around it.
class Tower_slot final : public EntityComponent {
public:
    explicit Tower_slot(SceneNode& node);

    // The number is the slot's place in the level file, from 1.
    void init(Point tile, int number);
    void update() override;

    // `Gamevars.slotname` holds this while the slot, or the building on it, is selected.
    std::string name;
    // The build ring is open.
    bool imgArea = false;
    // The coins spent on what stands here.
    int totalprice = 0;
    // What stands here, if anything. The building enters and leaves by itself.
    Building* building = nullptr;

    bool isSelected() const;
    // The side on which a ring around this slot stays on the screen.
    RingSide ringSide() const;

private:
    void on_down();
    void openBuildRing();

    AnimatedSprite& img;
};
