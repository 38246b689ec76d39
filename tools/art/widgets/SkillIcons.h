#pragma once

#include "paint/Canvas.h"

namespace art {

enum class Skill { lightning, entrapment, eggnition, headKnock };

// The skill's emblem on a square tile, which is lit while the skill is armed or chosen.
Picture skillIcon(Skill skill, double size, bool lit, double density = standardDensity);

}  // namespace art
