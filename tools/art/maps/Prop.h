#pragma once

#include <functional>

#include "model/Model.h"

namespace art::maps {

// A kind of thing that stands on a map.
struct Prop {
    std::function<Model(int seed)> model;
    double scale = 1;
    // The light that it sheds around it, if any.
    Colour light = Colour().alpha(0);
    bool floats = false;

    Prop sized(double factor) const { return {model, scale * factor, light, floats}; }
    Prop shining(Colour colour) const { return {model, scale, colour, floats}; }
    Prop afloat() const { return {model, scale, light, true}; }
};

// A scenery model that varies with its seed, given the rest of its arguments.
template <class... Parameters>
Prop prop(Model (*make)(int, Parameters...), std::decay_t<Parameters>... arguments) {
    return {[=](int seed) { return make(seed, arguments...); }};
}

inline Prop prop(const Model& model, double yaw = 0) {
    return {[=](int) {
        Model turned;
        turned.add(model, Transform{}.yawed(yaw));
        return turned;
    }};
}

}  // namespace art::maps
