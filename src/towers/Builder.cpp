/*
 * Takes a building from the pool, sets it up on its slot and only then adds it to the world. The
 * kind's number is the index into a table of makers.
 */
#include "towers/Builder.h"

#include "towers/attack/Tower1.h"
#include "towers/attack/Tower2.h"
#include "towers/attack/Tower3.h"
#include "towers/support/CorruptPiles.h"
#include "towers/support/SupportStone.h"

namespace {

template <class Kind>
Building& take() {
    return Pool.create<Kind>();
}

// In the order of `BuildingKind`.
constexpr std::array takers{take<Tower1>, take<Tower2>,   take<Tower3>,   take<Pasif1>,  take<Pasif2>,
                            take<Pasif3>, take<Corrupt1>, take<Corrupt2>, take<Corrupt3>};

}  // namespace

Building& build(BuildingKind kind, Tower_slot& slot) {
    Building& building = takers[static_cast<std::size_t>(kind)]();
    building.init(slot);
    Functions.world->add(building);
    return building;
}

Building& buildFinished(TowerKey key, Tower_slot& slot) {
    const BuildingStats& stats = statsOf(key);
    Building& building = build(stats.kind, slot);
    // These follow `build` because `init` resets both. A node other than 0 keeps `update` out of
    // `construct`, and `loadMode` makes the first step apply the node.
    building.towerMode = stats.towerMode;
    building.loadMode = true;
    return building;
}
