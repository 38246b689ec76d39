#pragma once

#include "towers/BuildingStats.h"

// The stones that reach a slot.
struct Stones {
    bool swift = false, power = false, sharpeye = false;
};

// What a building does to the dinosaurs around it, roughly, with the shop's upgrades and the stones counted in.
struct Weapon {
    double reach = 0;
    // To one dinosaur: the damage of a hit, and that of an average frame.
    double hit = 0, damagePerFrame = 0;
    // How many of a crowd it hurts at once.
    double targets = 1;
    bool hitsFlyers = true;
    // What is left of a dinosaur's speed in its reach. Slowing does not add up, but roots hold on top of it.
    double slowedPace = 1, rootedPace = 1;
    // The factor on all damage in its reach.
    double weakening = 1;

    static Weapon of(const BuildingStats& stats, Stones stones);
};
