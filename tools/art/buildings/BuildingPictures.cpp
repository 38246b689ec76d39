#include "buildings/BuildingPictures.h"

#include <array>

#include "buildings/Design.h"
#include "model/Render.h"
#include "paint/Canvas.h"
#include "people/Stances.h"

namespace art {
namespace {

void addAnimation(Catalogue& catalogue, const Animation& animation, Vec2 offset) {
    addFrames(
        catalogue, animation.prefix, animation.numbers,
        [offset, build = animation.build, density = catalogue.density](Frame frame) {
            return render(build(frame), {.grounded = true, .density = density}).shifted(Vec2{0, footDrop} - offset);
        });
}

constexpr std::size_t throwFrames = 4;

// The shot leaves as the first frame ends. An idle figure holds the third and a finished throw the fourth, so both of
// those are at rest.
Stance throwStance(std::size_t frame, const Model& weapon) {
    const std::array<Stance, throwFrames> steps{stances::windingUp(weapon), stances::releasing(), stances::ready(),
                                                stances::guarding(weapon)};
    return steps.at(frame);
}

void addThrower(Catalogue& catalogue, const std::string& name, const Model& figure, double yaw) {
    catalogue.add(name, [=, density = catalogue.density] {
        return render(figure, {.yaw = yaw, .scale = crewScale, .ink = 0.85, .density = density}).shifted({0, soleDrop});
    });
}

// The hunter serves all three lines, so his hands are empty.
void addThrowers(Catalogue& catalogue) {
    struct Facing {
        const char* name;
        double yaw;
        std::array<int, throwFrames> sniperNumbers;
        // The sniper's two side views each serve targets both above and below him, so they are more nearly in profile.
        double sniperYaw;
    };
    constexpr std::array<Facing, 4> facings{{{"forward", -96, {0, 5, 8, 11}, -96},
                                             {"left_bottom", -142, {12, 16, 19, 22}, -152},
                                             {"left_up", 158, {23, 28, 31, 33}, -170},
                                             {"backward", 92, {35, 38, 41, 44}, 92}}};
    for (const Facing& facing : facings)
        for (std::size_t frame = 0; frame < throwFrames; ++frame) {
            addThrower(catalogue, std::string("stoneman_") + facing.name + "_" + std::to_string(frame),
                       person(looks::hunter, throwStance(frame, {})), facing.yaw);
            addThrower(catalogue, "stoneman_stonesniper_" + std::to_string(facing.sniperNumbers.at(frame)),
                       person(looks::marksman, throwStance(frame, gear::javelin())), facing.sniperYaw);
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
        for (const Animation& animation : design.animations) addAnimation(catalogue, animation, design.offset);
    }
    addThrowers(catalogue);
    catalogue.add("shadow tower", groundShadow);
}

}  // namespace art
