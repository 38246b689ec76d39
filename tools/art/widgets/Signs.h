#pragma once

#include "paint/Canvas.h"

namespace art {

// The small pictures that stand for things. `berry` is the tribe's fruit: lives, ratings and the shop's money.
enum class Sign { berry, emptyBerry, coin, heart, lock, damage, speed, range, armour, star, bolt, egg };

// `size` is the width of the square that the sign fills.
void drawSign(Canvas& canvas, Sign sign, Vec2 at, double size, double turn = 0);
Picture signPicture(Sign sign, double size, double density = standardDensity);

}  // namespace art
