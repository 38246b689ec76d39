/*
 * Gives three species a burst of speed. The speed itself comes from `pace` in the timings, which
 * the base class applies and takes back; the methods here add only sparks, smoke, words, sounds
 * and a quicker picture rate.
 */
#include "dino/Runners.h"

#include "core/Gamevars.h"
#include "effect_dinoskill/Particle.h"
#include "effect_dinoskill/RisingWord.h"

namespace {

// The base class restores the speed on the last frame, so a length of 2 gives one fast step: at a
// base speed of 0.7 that is 50 * 0.7 = 35 pixels. A length of 1 would give none.
constexpr SkillTiming blink{.first = {300, 200}, .next = {300, 200}, .length = 2, .pace = 50};
constexpr int blinkSparks = 15;

constexpr SkillTiming dash{.first = {300, 50}, .next = {300, 200}, .length = 120, .pace = 2};
constexpr int dashRate = 40;

constexpr SkillTiming boost{.first = {300, 200}, .next = {300, 200}, .length = 50, .pace = 2};

}  // namespace

Dino_raptor::Dino_raptor(SceneNode& node) : SkilledDino(node, SpeciesKey::raptor, blink) {}

void Dino_raptor::useSkill(int frame) {
    if (frame != 1) return;
    for (int spark = 0; spark < blinkSparks; ++spark) Particle::emit(Particle::Kind::blink, position(), *this);
    RisingWord::show(Blink_fx, *this);
    Gamevars.dash_blink_sfx.play();
}

Dino_babyraptor::Dino_babyraptor(SceneNode& node) : SkilledDino(node, SpeciesKey::babyraptor, dash) {}

void Dino_babyraptor::useSkill(int frame) {
    pictures.img.setFrameRate(dashRate);
    Particle::emit(Particle::Kind::smoke, position(), *this);
    if (frame != 1) return;
    RisingWord::show(Dash_fx, *this);
    Gamevars.dash_blink_sfx.play();
}

// Undoes the `dashRate` of the dash, from the first waiting frame on.
void Dino_babyraptor::betweenSkills() { pictures.img.setFrameRate(look.walk.rate); }

Dino_giantpterodactyl::Dino_giantpterodactyl(SceneNode& node)
    : SkilledDino(node, SpeciesKey::giantpterodactyl, boost) {}

void Dino_giantpterodactyl::useSkill(int frame) {
    if (frame == 1) Gamevars.giant_pterodactyl_boost_sfx.play();
}
