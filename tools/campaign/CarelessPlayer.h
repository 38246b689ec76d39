#pragma once

#include "campaign/Player.h"

// Puts a plain arrow hut on the free slot that sees the most road whenever the coins allow, and waits for the waves.
// Never upgrades, and never uses a skill.
class CarelessPlayer final : public Player {
public:
    using Player::Player;

private:
    void act() override;
    const Tower_slot* bestFreeSlot() const;
};
