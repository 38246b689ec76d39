/*
 * Carries out a player's purchases, sales and skills as taps on the game. To buy or sell, a ring
 * is opened first, frames run while its buttons slide, and only then is a button tapped at the
 * resting place that ringPoint works out.
 */
#include "drive/Hand.h"

#include "active_skills/Button_active.h"

Point Hand::ringPoint(const Tower_slot& slot, RingPlace place) {
    return slot.position() + slideStep(place, slot.ringSide().buttons) * ringSlideFrames;
}

void Hand::openRing(const Tower_slot& slot) {
    game.tap(slot.position());
    game.frames(ringSlideFrames);
}

void Hand::openRingFor(const Tower_slot& slot, TowerKey offer) {
    openRing(slot);
    // Offers with a towerMode above 1 are on the ring already open; others sit behind their
    // category's button.
    if (statsOf(offer).towerMode > 1) return;
    game.tap(ringPoint(slot, placeOf(categoryOf(statsOf(offer).kind))));
    game.frames(ringSlideFrames + 2);
}

void Hand::buy(const Tower_slot& slot, TowerKey offer) {
    openRingFor(slot, offer);
    tapTwice(ringPoint(slot, offer));
}

void Hand::sell(const Tower_slot& slot) {
    openRing(slot);
    tapTwice(ringPoint(slot, RingPlace::third));
}

void Hand::tapSkill(Skill skill) { game.tap({SkillButtonRow::of(skill).x, SkillButtonRow::y}); }

// With a frame after, in which the ring closes.
void Hand::tapTwice(Point point) {
    game.tap(point);
    game.tap(point);
    game.frames();
}
