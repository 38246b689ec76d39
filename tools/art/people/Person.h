#pragma once

#include <optional>

#include "model/Model.h"

namespace art {

enum class Hair : std::uint8_t { topknot, shaggy, ponytail, pigtails, bald };

// Who somebody is.
struct Look {
    Colour skin = 0xFBBE8A, hair = 0x6B3A1C, fur = 0xFFAA2B, spots = 0x8A4514;
    Hair style = Hair::topknot;
    bool beard = false, lashes = false, crown = false;
    std::optional<Colour> warPaint;
    // Above 1 is burlier; below it, slighter.
    double build = 1;
};

namespace looks {
inline constexpr Look hunter{};
inline constexpr Look huntress{
    .hair = 0xE2562B, .fur = 0x3FBFAE, .spots = 0x1E7C80, .style = Hair::ponytail, .lashes = true, .build = 0.9};
inline constexpr Look strongman{.skin = 0xD9935E,
                                .hair = 0x3A2A2C,
                                .fur = 0xE0563C,
                                .spots = 0x8C2A24,
                                .style = Hair::shaggy,
                                .beard = true,
                                .build = 1.22};
inline constexpr Look elder{.skin = 0xF0B283,
                            .hair = 0xF4F1EA,
                            .fur = 0x9A6CD6,
                            .spots = 0x5F3F9E,
                            .style = Hair::bald,
                            .beard = true,
                            .crown = true};
inline constexpr Look child{.skin = 0xC98552,
                            .hair = 0x40282A,
                            .fur = 0xFF8FB0,
                            .spots = 0xC9477A,
                            .style = Hair::pigtails,
                            .lashes = true,
                            .build = 0.8};
inline constexpr Look marksman{.skin = 0xE8A56E,
                               .hair = 0x33303F,
                               .fur = 0x4C97EA,
                               .spots = 0x2455A0,
                               .style = Hair::shaggy,
                               .crown = true,
                               .warPaint = Colour(0xFFFFFF)};
}  // namespace looks

enum class Mood : std::uint8_t { content, joyful, determined, shouting, scared };

struct Hand {
    Vec3 position;
    // Something from people/Gear.h, or any model that is held at its origin; its +y is turned along `aim`.
    Model holds{};
    Vec3 aim{0, 1, 0};
    // Degrees about `aim`. At 0 a flat thing faces sideways, and at 90 ahead.
    double turn = 0;
    bool points = false;
};

// How somebody stands. The hands are placed in the frame of the upright body, and lean and twist with it.
struct Stance {
    Mood mood = Mood::content;
    Hand right{{1.5, 8, 7}}, left{{1.5, 8, -7}};
    Vec3 rightFoot{0, 0, 2.8}, leftFoot{0, 0, -2.8};
    // Degrees: forwards; to the figure's left; and for the head, to its left and upwards.
    double lean = 0, twist = 0, headTurn = 0, headLift = 10;
    // Raises the hips, or lowers them into a crouch.
    double rise = 0;
};

// A member of the tribe, about 30 high, standing on the origin and facing +x.
Model person(const Look& look, const Stance& stance = {});

}  // namespace art
