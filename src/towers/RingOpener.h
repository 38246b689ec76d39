#pragma once

class Building;
class Tower_slot;

// Where a ring lies from its slot. `normal` is above it.
enum class RingFacing { normal, down, left, right };

struct RingSide {
    RingFacing frame, buttons;
};

// What slots and buildings ask of the build menu, whose ring frame fills this in. A ring closes by itself once the
// `imgArea` of what it was opened for is false.
class RingOpener {
public:
    // The frame and the three category buttons.
    virtual void openBuildRing(Tower_slot& slot, RingSide side) = 0;
    // The frame, the two branches of the building's node if it has any, and the sell button.
    virtual void openMenu(Building& building, RingSide side) = 0;

protected:
    ~RingOpener() = default;
};
