/*
 * Builds the lists of picture names for each species from its roster row and keeps them for the
 * whole run. `SpeciesLook::of` makes all the looks on its first call, `lookOf` makes one of them,
 * and `Gait::named` supplies the numbering that walks and skills share.
 */
#include "dino/SpeciesLook.h"

#include "dino/Species.h"

namespace {

using enum SpeciesKey;

// Keeps the pictures before index `odd.usual` and takes sideways ones from there on. If `usual`
// were 10 and `firstSideways` 4, index 10 would become sideways picture 4 and index 11 picture 5.
// The length stays the same.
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
    Gait walk = Gait::named(prefix, species.walkRate, species.walkOffsets());
    // The loop goes on after a match, so a species may have an entry for each of the two facings.
    for (const OddWalk& odd : oddWalks) {
        if (odd.key != species.key) continue;
        FrameList& list = odd.facing == Facing::up ? walk.moveup : walk.movedown;
        list = renamed(list, odd, prefix);
    }
    return {.walk = walk,
            .die = FrameList::numbered(prefix + "_die_", 0, fallPictures - 1),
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

Point Gait::offset(Facing facing) const { return offsets.of(facing); }

Gait Gait::named(const std::string& prefix, int rate, const BodyOffsets& offsets, int frames) {
    return {.moveside = FrameList::numbered(prefix + "_sideways_", 0, frames),
            .moveup = FrameList::numbered(prefix + "_backward_", 0, frames - 1),
            .movedown = FrameList::numbered(prefix + "_forward_", 0, frames - 1),
            .rate = rate,
            .offsets = offsets};
}

Gait Gait::ofSkill(const SkillPictures& skill, const Gait& walk) {
    return named(skill.stem, walk.rate, skill.offsets.value_or(walk.offsets), skill.frames);
}

Gait Gait::once() const {
    Gait gait = *this;
    gait.repeat = false;
    return gait;
}

const SpeciesLook& SpeciesLook::of(SpeciesKey key) {
    // Runs once; later calls return references into the same array, so they stay valid.
    static const auto looks = [] {
        EnumArray<SpeciesKey, SpeciesLook> all;
        for (const Species& species : Species::all()) all[species.key] = lookOf(species);
        return all;
    }();
    return looks[key];
}
