/*
 * Paints the ground of a free slot in the manner of one world. The world's style supplies an earth
 * colour and a kerb function, which is called once for each piece of a ring to build a model. The
 * floor is painted flat and the rendered ring laid over it, and both read the same pitch, since
 * otherwise the earth would not fit inside its ring.
 */
#include "maps/SlotPicture.h"

#include <array>

#include "data/Levels.h"
#include "model/Render.h"
#include "paint/Canvas.h"
#include "scenery/Rocks.h"

namespace art::maps {
namespace {

constexpr double ringRadius = 21.5;
// Seen from higher up than what stands on it, so that it reads as a place and not as a wall.
constexpr double pitch = 42;

// One of the things that a ring is made of, with +x pointing outwards.
using Kerb = void (*)(Model& model, int index);

void fieldStone(Model& model, int index) {
    model.rock({0, 1, 0}, {4, 3.4 + index % 3 * 0.4, 5.6}, index, scenery::Stone{0xD0CABC, 0x8CC450, 0.3}.material());
}

void cutBlock(Model& model, int index) {
    model.box({0, 1, 0}, {3.4, 2.4 + index % 2 * 0.7, 4.7}, 1.1,
              Material(index % 2 == 0 ? 0xDCC098 : 0xECD6B0).inked(0.8));
}

void cinder(Model& model, int index) {
    model.rock({0, 1, 0}, {4, 4 + index % 2 * 1.5, 4.6}, index, 0xB49C98);
    model.ball({0, 0.5, 5}, 2.4, Material(0xFF9A30).glowing().inked(0));
}

void snowyLog(Model& model, int index) {
    const double height = 4 + index % 2 * 1.5;
    model.cone({}, {0, height, 0}, 4.4, 4.2, 0xB89878);
    model.ellipsoid({0, height, 0}, {4, 1.8, 4}, Material(0xE8F2FF).inked(0.3));
}

void root(Model& model, int index) {
    model.limb({-1.5, 2.5, -6}, {1, 1, 6}, 3.2, 2.2, Material(0xA48468).mottled(0x84644C, {1.5, 1.5, 8}, 0.3));
    // Of the thirteen pieces, numbers 2, 7 and 12 carry a glowing cap.
    if (index % 5 == 2) model.ellipsoid({1.5, 5, 0}, {2.8, 1.8, 2.8}, Material(0x70ECE4).glowing(0.7).inked(0.6));
}

struct SlotStyle {
    Kerb kerb;
    Colour earth;
};

// Entry 0 belongs to world 1. An entry left out would still compile and leave a null kerb for
// ringOf to call.
constexpr std::array<SlotStyle, worldCount> styles = {
    {{fieldStone, 0xBC8E56}, {cutBlock, 0xB87C4C}, {cinder, 0xA88468}, {snowyLog, 0xA08874}, {root, 0x8C7464}}};

Model ringOf(Kerb kerb) {
    constexpr int count = 13;
    Model model;
    for (int i = 0; i < count; ++i) {
        // Piece i is turned by 360 * i / 13 degrees, about 27.7 from its neighbour, and then moved
        // out along its own +x, so the turn has to come first.
        const auto place = model.joint(Transform{}.yawed(360.0 * i / count).moved({ringRadius, 0, 0}));
        kerb(model, i);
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
    // Worlds count from 1; a number outside the table makes at() throw.
    const SlotStyle& style = styles.at(world - 1);
    // A circle seen at a pitch of 42 degrees shrinks to 0.67 of its height, here from 21.5 to
    // about 14.4.
    const Path floor = Path::ellipse({}, ringRadius, ringRadius * std::sin(radians(pitch)));
    const Colour earth = style.earth;
    const auto paint = [&](Canvas& canvas) {
        canvas.placed({.at = {0, slotGroundOffset}}, [&] {
            canvas.soft(floor.scaled(1.22).moved({1, 2}), inkColour.alpha(0.3), 1.5);
            canvas.fill(floor, Paint::radial({2, 2}, ringRadius, lighter(earth, 0.18), earth));
            canvas.innerShadow(floor, darker(earth, 0.5).alpha(0.7), 3, {2, 4});
            canvas.fill(mallet().moved({0.5, 1}), darker(earth, 0.35).alpha(0.6));
            canvas.fill(mallet(), lighter(earth, 0.62));
            // The ring comes last so that its stones cover the rim of the floor.
            canvas.draw(render(ringOf(style.kerb), {.pitch = pitch, .ink = 0.8, .grounded = true, .density = density}));
        });
    };
    return painted(size, size, paint, density);
}

}  // namespace art::maps
