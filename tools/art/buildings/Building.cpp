/*
 * Gathers the designs of all lines into one table and turns an entry into a model or picture with
 * its crew in place. Floor heights are worked back from the game's crew posts, so the decks and
 * the figures on them meet.
 */
#include "buildings/Building.h"

#include "buildings/Design.h"
#include "model/Render.h"
#include "people/Stances.h"
#include "towers/BuildingPlaces.h"

namespace art {
namespace {

std::vector<Design> allDesigns() {
    std::vector<Design> designs;
    // The order of the families has to match `Building`, whose values index this list.
    for (const auto family : {arrowLine, fireLine, stoneLine, supportStones, corruptPiles})
        std::ranges::move(family(), std::back_inserter(designs));
    return designs;
}

}  // namespace

// Screen y runs downwards, and the tilted view shortens heights by the cosine, which the division
// undoes.
double floorUnder(Vec2 post) { return (footDrop - soleDrop - post.y) / std::cos(radians(mapPitch)); }

double crewFloor(TowerKey building) { return floorUnder(toVec2(placesOf(building).crew.all().front())); }

const Design& designOf(Building building) {
    static const std::vector<Design> designs = allDesigns();
    return designs.at(static_cast<std::size_t>(building));
}

Model buildingModel(Building building) {
    const Design& design = designOf(building);
    Model model = design.animations.front().build({});
    for (const Point place : placesOf(design.key).crew.all()) {
        const Vec2 post = toVec2(place);
        // Each holds the weapon on the outer side.
        const Stance guard = stances::guarding(design.crew.weapon);
        // Right-hand figures are mirrored: the other hand, and a yaw 12 degrees to the other side
        // of -90.
        const bool onTheRight = post.x > 0;
        model.add(person(design.crew.look, onTheRight ? stances::otherHanded(guard) : guard),
                  at({post.x, floorUnder(post), 0}).yawed(onTheRight ? -78 : -102).scaled(crewScale));
    }
    return model;
}

Picture buildingPicture(Building building, double scale, double density) {
    return render(buildingModel(building), {.scale = scale, .grounded = true, .density = density});
}

}  // namespace art
