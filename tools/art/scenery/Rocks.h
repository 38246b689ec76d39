#pragma once

#include "model/Model.h"

namespace art::scenery {

// A kind of rock, and what has settled on its upper faces: moss, sand, ash or snow.
struct Stone {
    Colour rock = 0x9C9AA0;
    Colour cover = 0x7DBB4A;
    // From 0, for bare rock, to 1, for a cap on everything that faces up.
    double covered = 0.5;

    Material material() const;
};

inline constexpr Stone mossyStone{0xB9B2A4, 0x7DB847, 0.45};
inline constexpr Stone sandstone{0xDE9C60, 0xF6D090, 0.7};
inline constexpr Stone basalt{0x695E64, 0xA4949A, 0.6};
inline constexpr Stone frostedStone{0x94A4C4, 0xF4FAFF, 0.95};
inline constexpr Stone swampStone{0x8088A4, 0x58A880, 0.55};

// About 30 units wide, with smaller stones at its foot.
Model boulder(int seed, const Stone& stone = mossyStone);
Model pebbles(int seed, const Stone& stone = mossyStone);
// Jagged peaks about 55 units high.
Model crag(int seed, const Stone& stone = mossyStone);
// A weathered stack of slabs under a wide cap.
Model hoodoo(int seed, const Stone& stone = sandstone);
Model rockColumns(int seed, const Stone& stone = basalt);
// One buttress of a cliff, to be set shoulder to shoulder with others.
Model cliffFace(int seed, const Stone& stone, double height);
Model crystals(int seed, Colour colour = 0x7FDCF5);

// Landmarks, about 100 units wide.
Model rockArch(int seed, const Stone& stone = sandstone);
Model caveMouth(int seed, const Stone& stone = mossyStone);
Model volcano(int seed, const Stone& stone = basalt);

}  // namespace art::scenery
