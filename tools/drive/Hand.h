#pragma once

#include "drive/HeadlessGame.h"
#include "towers/Tower_slot.h"
#include "upgrade_tower/RingLayout.h"

// What a player does in a level, made of nothing but taps. Each action runs the frames that it takes.
class Hand {
public:
    explicit Hand(HeadlessGame& game) : game(game) {}

    // Where a ring's button comes to rest.
    static Point ringPoint(const Tower_slot& slot, RingPlace place);
    static Point ringPoint(const Tower_slot& slot, TowerKey offer) { return ringPoint(slot, placeOf(statsOf(offer))); }

    // Opens the ring of a slot or of the building on it, and waits for the buttons to slide out.
    void openRing(const Tower_slot& slot);
    // Opens the ring that holds the button for a building or an upgrade.
    void openRingFor(const Tower_slot& slot, TowerKey offer);
    // Builds a first node on a free slot, or upgrades the tower there by one step.
    void buy(const Tower_slot& slot, TowerKey offer);
    void sell(const Tower_slot& slot);

    void callWave() { game.tap({728, 472}); }
    void tapSkill(Skill skill);

private:
    void tapTwice(Point point);

    HeadlessGame& game;
};
