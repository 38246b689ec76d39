#pragma once

#include <array>
#include <vector>

#include "base/Picture.h"
#include "model/Tracer.h"

namespace art {

// What each ray saw, several rays to a pixel, and the steps that finish it into a picture.
class Film {
public:
    Film(const RayGrid& rays, int raysAcrossPixel);

    void expose(int column, int row, const Tracer::Hit& hit, Colour colour, const Material& material);
    // Darkens whatever lies just behind something else, over about `reach` design pixels.
    void shadeContacts(double reach);
    // Draws the outline, and finer lines where a part passes before another or meets it.
    void drawInk(double width);
    // Gives every ray that met nothing the colour of what lies behind.
    void fillBackground(const std::function<Colour(double x, double y)>& colourAt);
    Picture develop() const;

private:
    static constexpr float emptyDepth = -1e9F;

    struct Sample {
        Colour colour{0, 0, 0, 0};
        std::array<float, 3> normal{};
        float depth = emptyDepth, inkWeight = 0, glow = 0;
        int part = -1;

        bool empty() const { return part < 0; }
        Vec3 facing() const { return {normal[0], normal[1], normal[2]}; }
    };

    double lineWeight(const Sample& near, const Sample& far, Vec2 step, double width) const;
    void stampInk(std::vector<Colour>& ink, Vec2 centre, double radius, const Sample& source, bool seam) const;
    std::uint32_t pixelAt(int x, int y) const;

    RayGrid grid;
    int across;
    std::vector<Sample> samples;
};

}  // namespace art
