#include "dino/SpeciesLook.h"

#include "dino/Species.h"

namespace {

using enum SpeciesKey;

// In the atlas, the last pictures of these walks are named as if they were sideways ones.
struct OddWalk {
    SpeciesKey key;
    FrameList Gait::*list;
    // How many of its pictures have the usual names, and the sideways number of the first that has not.
    int usual, firstSideways;
};

constexpr OddWalk oddWalks[] = {
    {babytriceratops, &Gait::moveup, 10, 33}, {triceratops, &Gait::moveup, 7, 30},
    {brachiosaurus, &Gait::movedown, 8, 20},  {giantpterodactyl, &Gait::movedown, 9, 21},
    {raptor, &Gait::movedown, 0, 12},
};

FrameList renamed(const FrameList& frames, const OddWalk& odd, const std::string& prefix) {
    FrameList list;
    for (int index = 0; index < frames.size(); ++index) {
        const std::string sideways = prefix + "_sideways_" + std::to_string(odd.firstSideways + index - odd.usual);
        list = list + (index < odd.usual ? frames[index] : sideways);
    }
    return list;
}

SpeciesLook lookOf(const Species& species) {
    const std::string prefix = species.pictures;
    Gait walk = Gait::named(prefix, species.walkRate,
                            {species.side, {-species.side.x, species.side.y}, species.up, species.down});
    for (const OddWalk& odd : oddWalks) {
        if (odd.key == species.key) walk.*odd.list = renamed(walk.*odd.list, odd, prefix);
    }
    return {.walk = walk,
            .die = FrameList::numbered(prefix + "_die_", 0, 11),
            // The stegosaurus alone falls at the pace of its walk.
            .dieRate = species.key == stegosaurus ? species.walkRate : 20,
            .width = species.width,
            .height = species.height,
            .shadowScale = species.shadowScale,
            .barHeight = species.barHeight,
            .pusing_height = species.pusing_height};
}

}  // namespace

const FrameList& Gait::frames(Facing facing) const {
    if (facing == Facing::up) return moveup;
    return facing == Facing::down ? movedown : moveside;
}

Point Gait::offset(Facing facing) const {
    if (facing == Facing::left) return offsets.left;
    if (facing == Facing::right) return offsets.right;
    return facing == Facing::up ? offsets.up : offsets.down;
}

Gait Gait::named(const std::string& prefix, int rate, const Offsets& offsets) {
    return {.moveside = FrameList::numbered(prefix + "_sideways_", 0, 11),
            .moveup = FrameList::numbered(prefix + "_backward_", 0, 10),
            .movedown = FrameList::numbered(prefix + "_forward_", 0, 10),
            .rate = rate,
            .offsets = offsets};
}

Gait Gait::once() const {
    Gait gait = *this;
    gait.repeat = false;
    return gait;
}

const SpeciesLook& SpeciesLook::of(SpeciesKey key) {
    static const auto looks = [] {
        EnumArray<SpeciesKey, SpeciesLook> all;
        for (const Species& species : Species::all()) all[species.key] = lookOf(species);
        return all;
    }();
    return looks[key];
}
