#pragma once

#include "net/Functions.h"
#include "net/Pool.h"
#include "towers/Builder.h"

// One more slot in the level, at exactly that place.
inline Tower_slot& placeSlot(Point at) {
    auto& slot = Pool.create<Tower_slot>();
    slot.init(at, static_cast<int>(Functions.world->ofType(EntityType::towerslot).size()) + 1);
    slot.setPosition(at);
    Functions.world->add(slot);
    return slot;
}

// A finished building on a slot of its own. It takes its node, and starts to work, in the next frame.
template <class Kind = Building>
Kind& placeBuilding(TowerKey key, Point at) {
    return dynamic_cast<Kind&>(buildFinished(key, placeSlot(at)));
}
