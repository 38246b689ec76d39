#pragma once

#include <vector>

#include "active_skills/SkillPlaces.h"
#include "core/Gamevars.h"

// The skills that wait for a press on the map. They reach `skillRadius` from that point.
inline constexpr Skill aimedSkills[] = {Skill::lightning, Skill::entrapment, Skill::headKnock};

// The dinosaurs within an aimed skill's reach, in whatever state.
std::vector<Dino*> dinosaursAround(Point point);

// Casts the aimed skill that is armed, if one is. A cast that catches nothing cools down all the same.
void castArmedSkill(Point point);

void castEggnition();
