#pragma once

namespace art {

// Red, green, blue and opacity from 0 to 1, not premultiplied.
struct Colour {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Colour() = default;
    constexpr Colour(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}
    // Implicit, so that 0xRRGGBB stands wherever a colour is wanted.
    constexpr Colour(int hex) : Colour(channel(hex >> 16), channel(hex >> 8), channel(hex)) {}

    constexpr Colour alpha(double opacity) const { return {r, g, b, static_cast<float>(opacity)}; }

private:
    static constexpr float channel(int bits) { return static_cast<float>(bits & 0xFF) / 255; }
};

constexpr Colour mix(Colour from, Colour to, double amount) {
    const auto blend = [amount](float a, float b) { return a + (b - a) * static_cast<float>(amount); };
    return {blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b), blend(from.a, to.a)};
}

// The warm dark line round everything.
inline constexpr Colour inkColour = 0x2A170F;

// Light is warm and shadow is cool, so neither turns a colour grey.
constexpr Colour lighter(Colour colour, double amount) { return mix(colour, Colour(0xFFFBE0).alpha(colour.a), amount); }
constexpr Colour darker(Colour colour, double amount) { return mix(colour, Colour(0x2B1430).alpha(colour.a), amount); }

}  // namespace art
