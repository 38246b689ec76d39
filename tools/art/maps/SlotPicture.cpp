#include "maps/SlotPicture.h"

#include "base/Random.h"
#include "maps/Climate.h"
#include "model/Render.h"
#include "paint/Canvas.h"

namespace art::maps {
namespace {

constexpr double ringRadius = 21.5;
// Seen from higher up than what stands on it, so that it reads as a place and not as a wall.
constexpr double pitch = 42;

Model ringOfStones(const Climate& climate) {
    constexpr int stones = 13;
    scenery::Stone stone = climate.stone;
    stone.rock = lighter(stone.rock, 0.3);
    stone.covered *= 0.6;
    Random random(1);
    Model model;
    for (int i = 0; i < stones; ++i) {
        const auto place = model.joint(Transform{}.yawed(360.0 * i / stones).moved({ringRadius, 1, 0}));
        model.rock({}, {random.between(3.6, 4.4), random.between(3.4, 4.4), random.between(5, 6)}, i, stone.material());
    }
    return model;
}

// A mallet, daubed on the earth, says "build here".
Path mallet() {
    const Path handle = Path::rect({-1.7, -3, 1.7, 12}, 1.5);
    return (handle + Path::rect({-8, -10, 8, -1.5}, 2.5)).rotated(0.65).scaled(1, 0.8).moved({-0.5, 0.5});
}

}  // namespace

Picture slotPicture(int world, double density) {
    constexpr double size = 60;
    const Climate climate = climateOf(world);
    const Path floor = Path::ellipse({}, ringRadius, ringRadius * std::sin(radians(pitch)));
    const Colour earth = mix(climate.road.dark, 0xA87848, 0.55);
    const auto paint = [&](Canvas& canvas) {
        canvas.placed({.at = {0, slotGroundOffset}}, [&] {
            canvas.soft(floor.scaled(1.22).moved({1, 2}), inkColour.alpha(0.3), 1.5);
            canvas.fill(floor, Paint::radial({2, 2}, ringRadius, lighter(earth, 0.18), earth));
            canvas.innerShadow(floor, darker(earth, 0.5).alpha(0.7), 3, {2, 4});
            canvas.fill(mallet().moved({0.5, 1}), darker(earth, 0.35).alpha(0.6));
            canvas.fill(mallet(), lighter(earth, 0.62));
            canvas.draw(
                render(ringOfStones(climate), {.pitch = pitch, .ink = 0.8, .grounded = true, .density = density}));
        });
    };
    return painted(size, size, paint, density);
}

}  // namespace art::maps
