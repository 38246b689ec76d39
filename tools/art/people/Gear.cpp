/*
 * Models the things people carry, built from simple solids along the y axis. The weapons share a
 * few helpers for points, bindings and wood, and whole models such as the bone and the flame are
 * set into larger ones. Each function returns a fresh model for the caller to place. A shape that
 * ends in cut() is carved from what was added before it, so there the order matters.
 */
#include "people/Gear.h"

#include "motifs/Flame.h"

namespace art::gear {
namespace {

// A knapped, leaf-shaped point.
void addPoint(Model& model, double foot, double size, Colour colour) {
    // The outline is drawn 8 tall and then scaled, so the tip stands at foot + 8 * size: 11.5 +
    // 8.4 = 19.9 on the spear.
    model.plate(at({0, foot, 0}).scaled(size), {{-0.9, 0}, {0.9, 0}, {2.6, 2.4}, {0, 8}, {-2.6, 2.4}}, 1.7,
                Material(colour).glossy(0.5).glowing(0.25).inked(0.7), 2.2);
}

void addBinding(Model& model, double height, double radius, Colour colour = ropeColour) {
    model.cone({0, height - 1.1, 0}, {0, height + 1.1, 0}, radius, radius,
               Material(colour).striped(darker(colour, 0.3), {0, 1.1, 0}, 0.25).inked(0.5));
}

}  // namespace

// The grain is far longer along y than across, so it runs down a shaft.
Material wood(Colour colour) { return Material(colour).mottled(darker(colour, 0.16), {1.1, 9, 1.1}, 0.35); }

Model arrow(Colour feathers) {
    Model model;
    model.limb({0, -10, 0}, {0, 6, 0}, 0.75, 0.75, Material(0xE9B86A).inked(0.6));
    model.plate({}, {{0, 5.6}, {2.5, 4.6}, {0, 11}, {-2.5, 4.6}}, 1.4, Material(0xEEF3F8).inked(0.6), 1.6);
    model.plate({}, {{0, -4}, {2.6, -6.5}, {2.6, -11}, {0, -9}, {-2.6, -11}, {-2.6, -6.5}}, 0.7,
                Material(feathers).inked(0.6));
    return model;
}

Model spear(Colour head, Colour ribbon) {
    Model model;
    model.limb({0, -13, 0}, {0, 12, 0}, 0.85, 0.85, wood().inked(0.7));
    addPoint(model, 11.5, 1.05, head);
    addBinding(model, 11, 1.35);
    // Drawn upwards, then turned by 150 degrees, so that it hangs from the binding.
    model.plate(at({0.6, 10.4, 0}).pitched(-150), roundedOutline({{0, 0}, {1.9, 3}, {0, 7}, {0, 7}, {-1.3, 3}}), 0.6,
                Material(ribbon).inked(0.6));
    return model;
}

Model javelin() {
    Model model;
    model.limb({0, -13, 0}, {0, 9, 0}, 0.8, 1.05, wood(0xE6CFA0).inked(0.7));
    addPoint(model, 7.5, 1.4, 0xB9C4D2);
    addBinding(model, 7.5, 1.6, 0x3F8FE8);
    addBinding(model, -10.5, 1.3, 0x3F8FE8);
    return model;
}

Model club() {
    Model model;
    const Material grain = wood(0xB06E35);
    model.curve({{{0, -2.5, 0}, 1.15}, {{0, 4, 0}, 1.5}, {{0, 11.5, 0}, 3.4}}, grain);
    // Knots climb from 7.5 to 12.3, each 140 degrees on from the last, so that no two stand in
    // line.
    for (int knot = 0; knot < 5; ++knot)
        model.ball(around(2.1 + knot * 0.2, knot * 140, 7.5 + knot * 1.2), 0.95, grain).blend(0.5);
    addBinding(model, 2.6, 1.65);
    return model;
}

Model torch(double flicker) {
    Model model;
    model.limb({0, -4, 0}, {0, 7, 0}, 0.9, 1.3, wood(0x9A5B2C).inked(0.7));
    model.cone({0, 5.5, 0}, {0, 9, 0}, 1.7, 2.5, Material(0xE9D2A0).striped(0xB5824A, {0.6, 1.3, 0}, 0.3).inked(0.7));
    model.add(flameModel(11, flicker), at({0, 8.4, 0}));
    return model;
}

Model stone() {
    Model model;
    model.rock({0, 2.5, 0}, {4, 3.6, 3.8}, 5, Material(0xBDB9B6).glowing(0.15));
    return model;
}

Model ball() {
    constexpr Vec3 centre{0, 2.5, 0};
    Model model;
    model.ball(centre, 4, Material(0xCBC7C4).spotted(0x9A96A0, 1.3, 0.22).glowing(0.2).inked(0.8));
    // The cutters sit 4.7 out from the centre of a ball of radius 4, so those of 1.2 bite 0.5 deep
    // and those of 1.45 bite 0.75.
    for (int dent = 0; dent < 7; ++dent)
        model
            .ball(centre + unit(around(1, -50 - dent * 97, dent % 3 * 0.7 - 0.6)) * 4.7, 1.2 + dent % 2 * 0.25,
                  Material(0xA09CA8).inked(0))
            .cut();
    return model;
}

Model bone(double length) {
    Model model;
    const Material material = Material(boneColour).inked(0.7);
    // Longer bones are thicker: a length of 10 gives a radius of 1.05.
    const double half = length / 2, radius = 0.45 + length * 0.06;
    model.limb({0, -half, 0}, {0, half, 0}, radius, radius, material);
    for (const double end : {-half, half})
        for (const double side : {-1, 1}) model.ball({side * radius, end, 0}, radius * 1.35, material).blend(0.4);
    return model;
}

Model meat(Colour flesh) {
    Model model;
    // The bone runs from -1.5 to 13.5, well past the flesh at both ends.
    model.add(bone(15), at({0, 6, 0}));
    const Material roast = Material(flesh).striped(darker(flesh, 0.25), {1.5, 3, 0}, 0.2).glossy(0.5);
    model.limb({0, 4.4, 0}, {0, 7.4, 0}, 3.6, 4.6, roast);
    return model;
}

}  // namespace art::gear
