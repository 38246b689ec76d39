#pragma once

#include "dino/Dino.h"

// When a species uses its skill and for how long, counted in the frames in which the skill may run.
struct SkillTiming {
    // At least `base` frames, and fewer than `base + span`.
    struct Wait {
        int base = 0, span = 0;
    };

    Wait first, next;
    int length = 0;
    // Its speed meanwhile, as a multiple of its base speed. A status that sets the speed overrides it.
    double pace = 1;
};

// A dinosaur that waits, uses its skill and waits again.
class SkilledDino : public Dino {
public:
    // The frames waited so far, and the count at which the skill starts.
    int countnextskill = 0, randnextskill = 0;

    bool activeskill() const { return activeskillcount > 0; }

protected:
    SkilledDino(SceneNode& node, SpeciesKey key, const SkillTiming& timing) : Dino(node, key), timing(timing) {}

    // One frame of the skill, counted from 1.
    virtual void useSkill(int frame) = 0;
    virtual void betweenSkills() {}

    void resetSkill() override { wait(timing.first); }
    void abandonSkill() override { activeskillcount = 0; }

    // Shows the ring of a roar from its first picture.
    void spreadBeam();

private:
    void dinoSkill() final;
    void wait(SkillTiming::Wait frames);

    SkillTiming timing;
    int activeskillcount = 0;
};
