#pragma once

#include <vector>

#include "model/Render.h"
#include "model/Tracer.h"

namespace art {

// The sun at the upper left: what it reaches of a model, and the tones that it gives. Works in the camera's frame.
class Lighting {
public:
    Lighting(const Model& model, const View& view, double spacing);

    // From 0 where the model hides the sun to 1 where it does not.
    double sunAt(Vec3 position, Vec3 normal) const;
    Colour shade(Colour colour, const Material& material, Vec3 position, Vec3 normal) const;

    static Vec3 towardsSun();
    // The colour as it is out of the sun: deeper and warmer, never greyer.
    static Colour inShadow(Colour colour);

private:
    double ownShadow;
    Transform sunCamera;
    RayGrid grid;
    std::vector<float> depths;
};

}  // namespace art
