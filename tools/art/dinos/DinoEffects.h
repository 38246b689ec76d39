#pragma once

#include "atlas/Catalogue.h"

namespace art {

// What goes in the dinosaurs' own atlas: the shadow, the health bar, the splat, the charge and the baby rex's roar.
void addDinosaurTrappings(Catalogue& catalogue);

// What goes in the effects' atlas: the egg, the particles, the skill words and the bosses' rings.
void addDinosaurEffects(Catalogue& catalogue);

}  // namespace art
