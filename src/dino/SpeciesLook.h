#pragma once

#include "core/Keys.h"
#include "dino/BodyPictures.h"
#include "platform/FrameList.h"

// A way of moving, as it is seen from each side.
struct Gait {
    // The sideways pictures face left.
    FrameList moveside, moveup, movedown;
    int rate = 0;
    BodyOffsets offsets;
    bool repeat = true;

    const FrameList& frames(Facing facing) const;
    Point offset(Facing facing) const;

    // With the usual numbering of the pictures whose names start with `prefix`: `frames` of them facing up and down,
    // and one more sideways.
    static Gait named(const std::string& prefix, int rate, const BodyOffsets& offsets, int frames = walkPictures);
    // A skill's pictures, at the pace of the walk and where the walk stands unless the skill says otherwise.
    static Gait ofSkill(const SkillPictures& skill, const Gait& walk);
    // Played once, holding the last picture.
    Gait once() const;
};

// The pictures and the size of one kind of dinosaur, made from its row of the roster.
struct SpeciesLook {
    Gait walk;
    FrameList die;
    int dieRate = 0;
    // The hitbox, which stands on the feet.
    int width = 0, height = 0;
    double shadowScale = 1;
    // The y of the health bar and of the stars of a stun (`pusing` is dizzy), from the feet.
    double barHeight = 0, pusing_height = 0;

    static const SpeciesLook& of(SpeciesKey key);
};
