#pragma once

// An entity's collision group, and for a dinosaur its state.
enum class EntityType {
    none,
    // Dinosaurs. `armydie` is a dying one, `outside` one beyond the field, `pool` one before its first update.
    walking,
    flying,
    outside,
    egg,
    armydie,
    pool,
    // Attack towers and corrupt piles, the three support stones, and what stands on the map from the start.
    tower,
    pasif1,
    pasif2,
    pasif3,
    towerslot,
    gate,
    // Shots, and what they leave.
    peluru1,
    peluru4,
    peluru5,
    peluru6,
    stone1,
    stone4,
    fire1,
    fire3,
    groundearthquake,
    // The build ring's buttons, the skill buttons and the skills' effects.
    selecttower,
    button_active,
    active,

    count
};
