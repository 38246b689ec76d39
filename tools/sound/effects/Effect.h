#pragma once

#include <functional>

#include "audio/Stereo.h"

namespace sound {

// An effect's place in the mix: the more often it is heard, the softer and drier it is.
struct Presence {
    double loudness;
    double echo;
    double echoSeconds;
};

namespace presence {
// Restarts many times a second.
constexpr Presence patter{-24, 0.06, 0.2};
constexpr Presence button{-22, 0.1, 0.25};
constexpr Presence weapon{-22, 0.15, 0.45};
constexpr Presence creature{-21, 0.22, 0.7};
// Answers something the player did.
constexpr Presence action{-19, 0.25, 0.8};
// Must be noticed over a whole battle.
constexpr Presence event{-17.5, 0.35, 1.3};
constexpr Presence spectacle{-16, 0.4, 1.6};
}  // namespace presence

// The catalogue's entry for a recipe that is played once.
std::function<Stereo()> effect(std::function<Signal()> recipe, const Presence& presence);

}  // namespace sound
