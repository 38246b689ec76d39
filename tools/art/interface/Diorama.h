#pragma once

#include <string>
#include <string_view>

#include "buildings/Building.h"
#include "dinos/Dinosaur.h"
#include "paint/Canvas.h"

namespace art {

// A small staged view of a level, made of the game's own pictures, for a tutorial page. (0, 0) is its middle, and
// what is added later stands in front.
class Diorama {
public:
    Diorama(Canvas& surface, Box view) : canvas(surface), area(view) {}

    void field();
    // The field with a road across it.
    void road(double y);

    void slot(Vec2 at, double scale = 1);
    // The building on its slot.
    void building(Building kind, Vec2 at, double scale = 1);
    // Walking to the right or, if `turnedBack`, to the left.
    void dinosaur(SpeciesKey species, Vec2 at, Expression expression = Expression::usual, bool turnedBack = false);
    void flyer(SpeciesKey species, Vec2 at, double height);
    void prop(const Model& model, Vec2 at, double scale = 1, double yaw = 0);

    // One of the game's shots, markers or blasts, by its name in the atlas.
    void effect(const std::string& name, const Placement& placement);
    // A button or a panel, which floats over the field.
    void control(const Picture& picture, Vec2 at, double scale = 1);

    // A hand that taps the point, once or twice.
    void tap(Vec2 at, int times = 1);
    // A curved arrow; a positive `bow` swings it clockwise from the straight line.
    void arrow(Vec2 from, Vec2 to, double bow = 0);
    // The ground that something acts on.
    void reach(Vec2 centre, double radius, Colour colour);
    void verdict(Vec2 at, bool works);
    void figure(std::string_view text, Vec2 at, double size, Colour colour = 0xFFFFFF);

    Canvas& canvas;
    const Box area;
};

}  // namespace art
