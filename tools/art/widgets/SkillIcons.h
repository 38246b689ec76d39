#pragma once

#include "paint/Canvas.h"

namespace art {

enum class Skill { lightning, entrapment, eggnition, headKnock };

Colour skillColour(Skill skill);
// The skill's emblem alone, about 32 across and centred on (0, 0).
void drawSkillEmblem(Canvas& canvas, Skill skill);
// The emblem on a square tile, which is lit while the skill is armed or chosen.
Picture skillIcon(Skill skill, double size, bool lit, double density = standardDensity);

}  // namespace art
