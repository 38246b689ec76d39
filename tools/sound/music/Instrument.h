#pragma once

#include <string_view>
#include <vector>

#include "audio/Stereo.h"

namespace sound {

struct Note {
    double start;
    double seconds;
    int key;
    // From 0 to 1.
    double strength;
};

// One player of the band. Keys are MIDI keys: 60 is middle C.
struct Instrument {
    enum class Kind {
        // A sound font's instrument that stops when the note ends.
        held,
        // A sound font's instrument that is left to ring.
        struck,
        // One key of the sound font's drum kit.
        kit,
        // The font has no log drum, so it is synthesised.
        log,
    };

    std::string_view name;
    Kind kind;
    int program;
    // The range. A drum is beaten on its lowest key.
    int lowest;
    int highest;
    // Accompanying figures are voiced in the octave that starts here.
    int home;
    // Decibels against a leading tune, measured over the time in which it plays.
    double level;
    double pan;
    double echo;

    Signal play(const std::vector<Note>& notes) const;
};

// clang-format off
namespace band {
using enum Instrument::Kind;
//                                     name               kind  program  range  home  level   pan   echo
inline constexpr Instrument panFlute  {"pan flute",       held,    75,  60, 91,  67,    0,  -0.12, 0.55};
inline constexpr Instrument ocarina   {"ocarina",         held,    79,  67, 89,  67,   -2,   0.15, 0.6};
inline constexpr Instrument horns     {"horns",           held,    60,  41, 74,  53,    0,   0.15, 0.55};
inline constexpr Instrument lowHorns  {"low horns",       held,    57,  40, 67,  48,   -3,  -0.25, 0.45};
inline constexpr Instrument greatHorn {"great horn",      held,    58,  28, 58,  33,   -5,   0,    0.2};
inline constexpr Instrument tribe     {"tribe",           held,    53,  48, 72,  55,  -10,  -0.1,  0.8};
inline constexpr Instrument chant     {"chant",           held,    52,  45, 72,  53,   -7,   0.1,  0.8};
inline constexpr Instrument gutBass   {"gut bass",        held,    32,  28, 60,  36,   -4,   0,    0.08};
inline constexpr Instrument marimba   {"marimba",         struck,  12,  48, 96,  67,   -1,   0.2,  0.4};
inline constexpr Instrument lowMarimba{"low marimba",     struck,  12,  45, 84,  55,   -6,  -0.4,  0.3};
inline constexpr Instrument thumbPiano{"thumb piano",     struck, 108,  55, 88,  62,   -8,   0.45, 0.5};
inline constexpr Instrument bones     {"bones",           struck,  13,  65, 96,  67,  -10,   0.45, 0.4};
inline constexpr Instrument logDrum   {"log drum",        log,      0,  43, 76,  48,   -8,   0.35, 0.25};
inline constexpr Instrument taiko     {"taiko",           struck, 116,  56, 56,  56,   -4,   0,    0.3};
inline constexpr Instrument highTaiko {"high taiko",      struck, 116,  70, 70,  70,   -9,  -0.3,  0.35};
inline constexpr Instrument lowConga  {"low conga",       kit,      0,  64, 64,  64,  -13,  -0.45, 0.25};
inline constexpr Instrument highConga {"high conga",      kit,      0,  62, 62,  62,  -15,   0.3,  0.25};
inline constexpr Instrument sticks    {"sticks",          kit,      0,  77, 77,  77,  -16,  -0.55, 0.4};
inline constexpr Instrument rattle    {"rattle",          kit,      0,  82, 82,  82,  -17,   0.55, 0.2};
}  // namespace band
// clang-format on

}  // namespace sound
