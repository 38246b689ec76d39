#pragma once

#include <vector>

#include "core/Gamevars.h"

// The skills that wait for a press on the map.
inline constexpr Skill aimedSkills[] = {Skill::lightning, Skill::entrapment, Skill::headKnock};
// How far they reach from that point.
inline constexpr double skillRadius = 70;

// The dinosaurs within an aimed skill's reach, in whatever state.
std::vector<Dino*> dinosaursAround(Point point);

// Casts the aimed skill that is armed, if one is. A cast that catches nothing cools down all the same.
void castArmedSkill(Point point);

void castEggnition();
