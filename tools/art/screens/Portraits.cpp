#include "screens/Portraits.h"

#include <algorithm>
#include <array>

#include "paint/Filters.h"

namespace art {

Colour backdropOf(Building building) {
    if (building < Building::fireHut) return 0x6CC04A;
    if (building < Building::stoneHut) return 0xF08A3C;
    if (building < Building::swiftStone) return 0x6C9ED0;
    return building < Building::freezingPile ? 0x3CC0B4 : 0x9866CC;
}

void paintPortrait(Canvas& canvas, Building building) {
    // The foot is let run out of the window, which leaves more room for what tells the buildings apart.
    constexpr Box room{-17, -14.8, 17, 19};
    canvas.draw(fitted(buildingPicture(building, 1.2), room));
}

Colour backdropOf(Species species) {
    constexpr std::array bosses{Species::babyRex, Species::giantTriceratops, Species::raptorKing, Species::motherRex};
    if (std::ranges::find(bosses, species) != bosses.end()) return 0x6A3C9C;
    return species >= Species::littlePterodactyl ? 0x6CC0F0 : 0xD8C878;
}

void paintPortrait(Canvas& canvas, Species species, bool roaring) {
    const DinoPose pose{.jaw = roaring ? 0.8 : 0, .headLift = roaring ? 8.0 : 0};
    // Drawn at twice the size, which gives it a line as fine as the buildings'.
    canvas.draw(dinosaurPortrait(species, 64, pose), {.scale = 0.5});
}

}  // namespace art
