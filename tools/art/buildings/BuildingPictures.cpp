#include "buildings/BuildingPictures.h"

#include <array>

#include "buildings/Design.h"
#include "model/Render.h"
#include "paint/Filters.h"
#include "people/Stances.h"
#include "towers/BuildingPlaces.h"

namespace art {
namespace {

// A heavier outline than the scenery has, so that what the player built is the first thing seen.
Picture standingOut(const Picture& picture) { return outlined(picture, 0.4); }

void addAnimation(Catalogue& catalogue, const Animation& animation, Vec2 offset) {
    addFrames(catalogue, animation.prefix, animation.numbers,
              [offset, build = animation.build, density = catalogue.density](Frame frame) {
                  return standingOut(render(build(frame), {.ink = 0.85, .grounded = true, .density = density}))
                      .shifted(Vec2{0, footDrop} - offset);
              });
}

constexpr std::size_t throwFrames = 4;

struct Thrower {
    double yaw;
    // Chosen so that the raised arm shows beside the head.
    bool leftHanded = false;
};

// The shot leaves as the first frame ends. An idle figure holds the third and a finished throw the fourth, so both of
// those are at rest.
Stance throwStance(std::size_t frame, const Model& weapon) {
    // At this size a wind-up has to be larger than life to be seen.
    Stance windUp = stances::windingUp(weapon);
    windUp.right.position = {-4.5, 25.5, 11};
    windUp.right.aim = {1, 0.7, 0.15};
    windUp.twist = 0;
    Stance release = stances::releasing();
    release.right.position = {11, 16, 7};
    release.twist = 10;
    const std::array<Stance, throwFrames> steps{windUp, release, stances::ready(),
                                                weapon.parts().empty() ? Stance{} : stances::guarding(weapon)};
    return steps.at(frame);
}

void addThrower(Catalogue& catalogue, const std::string& name, const Look& look, const Stance& stance, Thrower seen) {
    catalogue.add(name, [=, density = catalogue.density] {
        const Model figure = person(look, seen.leftHanded ? stances::otherHanded(stance) : stance);
        return standingOut(render(figure, {.yaw = seen.yaw, .scale = crewScale, .ink = 0.75, .density = density}))
            .shifted({0, soleDrop});
    });
}

// The hunter serves all three lines, so his hands are empty.
void addThrowers(Catalogue& catalogue) {
    struct Facing {
        const char* name;
        Thrower hunter;
        std::array<int, throwFrames> sniperNumbers;
        // The sniper's two side views each serve targets both above and below him, so they are more nearly in profile.
        Thrower sniper;
    };
    constexpr std::array<Facing, 4> facings{{{"forward", {-96}, {0, 5, 8, 11}, {-84}},
                                             {"left_bottom", {-134, true}, {12, 16, 19, 22}, {-146}},
                                             {"left_up", {160}, {23, 28, 31, 33}, {-164}},
                                             {"backward", {96}, {35, 38, 41, 44}, {96}}}};
    for (const Facing& facing : facings)
        for (std::size_t frame = 0; frame < throwFrames; ++frame) {
            addThrower(catalogue, std::string("stoneman_") + facing.name + "_" + std::to_string(frame), looks::hunter,
                       throwStance(frame, {}), facing.hunter);
            addThrower(catalogue, "stoneman_stonesniper_" + std::to_string(facing.sniperNumbers.at(frame)),
                       looks::marksman, throwStance(frame, gear::javelin()), facing.sniper);
        }
}

Picture groundShadow() {
    return painted(76, 44, [](Canvas& canvas) {
        canvas.soft(Path::ellipse({1.5, -1}, 29, 14.5), Colour(0x1E1428).alpha(0.36), 2.5);
    });
}

}  // namespace

void addBuildings(Catalogue& catalogue) {
    for (int building = 0; building < buildingCount; ++building) {
        const Design& design = designOf(static_cast<Building>(building));
        const Vec2 offset = toVec2(placesOf(design.key).body);
        for (const Animation& animation : design.animations) addAnimation(catalogue, animation, offset);
    }
    addThrowers(catalogue);
    catalogue.add("shadow tower", groundShadow);
}

}  // namespace art
