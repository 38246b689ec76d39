/*
 * Spends coins on huts first, choosing the free slot with the most road tiles within a hut's
 * range. It calls a wave only if none has been called yet and no hut can be bought.
 */
#include "campaign/CarelessPlayer.h"

#include "towers/attack/Ground_earthquake.h"
#include "upgrade_tower/Offer.h"

namespace {

constexpr TowerKey hut = TowerKey::arrow_hut;

auto roadSeenFrom(const Tower_slot& slot) {
    return std::ranges::count_if(Gamevars.earthquake_holder, [&](Point tile) {
        return slot.distanceToPoint(Ground_earthquake::middleOf(tile)) <= statsOf(hut).targetArea;
    });
}

}  // namespace

void CarelessPlayer::act() {
    const Tower_slot* slot = Gamevars.gamemoney >= Offer::of(hut).price ? bestFreeSlot() : nullptr;
    if (slot) {
        hand.buy(*slot, hut);
    } else if (wavesCalled() == 0) {
        hand.callWave();
    }
}

const Tower_slot* CarelessPlayer::bestFreeSlot() const {
    const Tower_slot* best = nullptr;
    for (const Tower_slot* slot : slots) {
        // On a tie the earlier slot stays, and null means that no slot is free.
        if (!slot->building && (!best || roadSeenFrom(*slot) > roadSeenFrom(*best))) best = slot;
    }
    return best;
}
