#pragma once

#include <optional>

#include "core/Gamevars.h"

struct Cast {
    Skill skill;
    // On the road. The eggs need no aim.
    Point aim;
};

// The skill that is worth casting now, if any: against a dinosaur near the gate, a boss, or a crowd.
std::optional<Cast> chooseCast();
