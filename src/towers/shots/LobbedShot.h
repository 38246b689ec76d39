#pragma once

#include "towers/shots/Shot.h"

// A shot thrown in a high arc. The whole arc is worked out afresh in every step from where the target is drawn, so a
// walking dinosaur drags the shot along and it comes down on wherever the dinosaur is by then.
class LobbedShot : public Shot {
protected:
    using Shot::Shot;

    // Starts an arc from where the shot is.
    void startArc();
    // Moves on along the arc and tells whether it is still in the air. A shot that is down lies still for a while and
    // then leaves.
    bool followArc();
    void layering() { setLayer(height >= 0 ? layers::air : y); }

    // The last move on the screen, with the ground's share of its vertical part halved.
    Point heading;

private:
    // Where the target is drawn, and whether it flies. A target that has gone on to another life is given up where it
    // was last seen, as a body is.
    struct Sight {
        Point point;
        bool flying = false;
    };
    void watchTarget();

    // A long throw from one of the top rows rises far above the screen, and comes down again.
    bool isTooHigh() const final { return false; }

    Sight sight;
    Point start_position;
    // The ground covered from the start, and the height above the launch height.
    Point covered;
    double height = 0;
    // The steps flown, and the steps left to lie on the ground.
    int timer = 0, countground = 0;
};
