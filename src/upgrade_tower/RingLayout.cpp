/*
 * Works out how the buttons of a ring slide out and where their info boxes stand, and maps a
 * building to its category and to its place in the ring.
 */
#include "upgrade_tower/RingLayout.h"

namespace {

constexpr int kindsInCategory = 3;
// An info box hangs below a row of buttons only for slots above this.
constexpr double lowestBoxBelow = 320;

}  // namespace

// The first, second and third place give along = -13, 0 and 13, so the buttons spread apart while
// they move away from the slot: five normal steps take the first one to (-65, -55).
Point slideStep(RingPlace place, RingFacing facing) {
    const double along = 13.0 * (static_cast<int>(place) - 1);
    switch (facing) {
        case RingFacing::normal: return {along, -11};
        case RingFacing::down: return {along, 11};
        case RingFacing::left: return {-12, along};
        case RingFacing::right: return {12, along};
    }
    return {};
}

Point infoBoxOffset(Point slot, RingFacing facing) {
    const double inwardsX = slot.x < field.centre().x ? 1 : -1;
    const double inwardsY = slot.y < field.centre().y ? 1 : -1;
    switch (facing) {
        case RingFacing::normal: return {73 * inwardsX, slot.y < lowestBoxBelow ? 123.0 : -123.0};
        case RingFacing::down: return {73 * inwardsX, 123};
        case RingFacing::left: return {-140, 60 * inwardsY};
        case RingFacing::right: return {140, 60 * inwardsY};
    }
    return {};
}

Category categoryOf(BuildingKind kind) {
    constexpr Category categories[] = {Category::tower, Category::pasif, Category::corrupt};
    return categories[static_cast<int>(kind) / kindsInCategory];
}

RingPlace placeOf(Category category) {
    if (category == Category::tower) return RingPlace::first;
    return category == Category::pasif ? RingPlace::second : RingPlace::third;
}

// In mode 1 the place is the kind's rank within its category, so kind 4 gives 4 % 3 = 1, the
// second place. Other modes go by parity: 2 is first, 3 is second.
RingPlace placeOf(const BuildingStats& node) {
    if (node.towerMode == 1) return static_cast<RingPlace>(static_cast<int>(node.kind) % kindsInCategory);
    return node.towerMode % 2 == 0 ? RingPlace::first : RingPlace::second;
}
