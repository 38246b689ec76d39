/*
 * Supplies the three stones' badges, each a colour with outlines that keep within -1 to 1 on both
 * axes. Each is built on its first call and kept, so the returned references stay good.
 */
#include "buildings/Emblems.h"

#include "model/Shape.h"

namespace art {

// Two chevrons.
const Emblem& swiftEmblem() {
    // The second chevron is the first moved 0.8 to the right.
    static const Emblem emblem{0x2FBDF0,
                               {{{-0.85, 0.75}, {-0.4, 0.75}, {0.15, 0}, {-0.4, -0.75}, {-0.85, -0.75}, {-0.3, 0}},
                                {{-0.05, 0.75}, {0.4, 0.75}, {0.95, 0}, {0.4, -0.75}, {-0.05, -0.75}, {0.5, 0}}}};
    return emblem;
}

// A spearhead.
const Emblem& powerEmblem() {
    static const Emblem emblem{
        0xF2542D, {{{0, 1}, {0.75, -0.1}, {0.27, 0}, {0.27, -0.9}, {-0.27, -0.9}, {-0.27, 0}, {-0.75, -0.1}}}};
    return emblem;
}

// An eye: two lids and a pupil.
const Emblem& sharpeyeEmblem() {
    // `up` is 1 or -1 and mirrors the lid. Its edges at 0.75 and 0.48 leave room for the pupil.
    const auto lid = [](double up) {
        return roundedOutline({{-1, 0},
                               {-1, 0},
                               {-0.4, 0.75 * up},
                               {0.4, 0.75 * up},
                               {1, 0},
                               {1, 0},
                               {0.35, 0.48 * up},
                               {-0.35, 0.48 * up}});
    };
    static const Emblem emblem{
        0x46B83A, {lid(1), lid(-1), roundedOutline({{-0.36, -0.36}, {0.36, -0.36}, {0.36, 0.36}, {-0.36, 0.36}})}};
    return emblem;
}

}  // namespace art
