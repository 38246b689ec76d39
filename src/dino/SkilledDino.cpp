#include "dino/SkilledDino.h"

#include "platform/Random.h"

void SkilledDino::dinoSkill() {
    if (++countnextskill < randnextskill) return betweenSkills();

    // Beyond the field the skill waits, so one that stopped there would never walk on and the level never end.
    const bool wouldStrand = timing.pace == 0 && !onField();
    speed = wouldStrand ? awalspeed : timing.pace * awalspeed;
    useSkill(++activeskillcount);
    if (activeskillcount == timing.length) {
        speed = awalspeed;
        wait(timing.next);
    }
}

void SkilledDino::wait(SkillTiming::Wait frames) {
    // A fixed wait draws no number.
    randnextskill = frames.base + (frames.span > 0 ? randomBelow(frames.span) : 0);
    countnextskill = activeskillcount = 0;
}

void SkilledDino::spreadBeam() {
    pictures.beam.transform.visible = true;
    pictures.beam.playFromFrame(0);
}
