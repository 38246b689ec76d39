/*
 * Gives the two rexes their roars by acting on chosen frames of a skill that the base class times.
 * The base calls `useSkill` with frames counted from 1; on these the ring in `pictures.beam` is
 * shown and hidden, the sound is played and whatever stands in range is scared or stunned. While
 * the skill is active, `gait` hands out the roar's pictures, which the constructor builds from the
 * walk.
 */
#include "dino/Roarers.h"

#include "core/Assets.h"
#include "dino/Defender.h"

namespace {

// Waits 150 to 199 frames, since the span of 50 adds 0 to 49.
constexpr SkillTiming babyRoar{.first = {150, 50}, .next = {150, 50}, .length = 45, .pace = 0};
constexpr int scareFrame = 11;
constexpr double scareRange = 100;

// Without a span the wait is fixed: 99 waiting frames and 72 of roar make a cycle of 171.
constexpr SkillTiming motherRoar{.first = {100}, .next = {100}, .length = 72, .pace = 0};
constexpr int spreadFrame = 9, stunFrame = 14, spreadEndFrame = 29;
constexpr double stunRange = 90;
// Pictures a second; her roar is quicker than her walk.
constexpr int motherRoarRate = 25;

FrameList ringFrames(std::string_view stem) { return FrameList::picked(stem, {1, 2, 3, 4, 5, 13, 14, 15}); }

Gait motherRoarGait(const Gait& walk) {
    Gait roar = Gait::ofSkill(motherRexRoar, walk).once();
    roar.rate = motherRoarRate;
    return roar;
}

}  // namespace

Dino_babyrex::Dino_babyrex(SceneNode& node)
    : SkilledDino(node, SpeciesKey::babyrex, babyRoar), roaring(Gait::ofSkill(babyRexRoar, look.walk).once()) {
    pictures.beam.setAtlas(Assets.textures_dino);
    pictures.beam.setFrames(ringFrames("roar_baby_trex_"));
    pictures.beam.repeat = true;
}

void Dino_babyrex::useSkill(int frame) {
    if (frame == 1) {
        spreadBeam();
        Gamevars.baby_rex_roar_sfx.play();
    }
    if (frame == scareFrame) scareOthers();
    if (frame == babyRoar.length) pictures.beam.transform.visible = false;
}

// Only sets a flag on each dinosaur in range. The test against `this` is needed because the rex
// stands in `dino_holder` too, at distance 0.
void Dino_babyrex::scareOthers() {
    for (Dino* other : Gamevars.dino_holder) {
        if (other != this && other->distanceToPoint(position()) <= scareRange) other->attackeddino1 = true;
    }
}

Dino_motherrex::Dino_motherrex(SceneNode& node)
    : SkilledDino(node, SpeciesKey::motherrex, motherRoar), roaring(motherRoarGait(look.walk)) {
    pictures.beam.setFrames(ringFrames("roar_trex_spread_") + "");
}

void Dino_motherrex::useSkill(int frame) {
    if (frame == 1) Gamevars.mother_rex_roar_sfx.play();
    if (frame == spreadFrame) spreadBeam();
    if (frame == stunFrame) stunTowers();
    if (frame == spreadEndFrame) pictures.beam.transform.visible = false;
}

void Dino_motherrex::stunTowers() {
    for (Defender* defender : Gamevars.tower_holder) {
        if (defender->distanceToPoint(position()) <= stunRange) defender->requestStun();
    }
}
