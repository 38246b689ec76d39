#pragma once

#include <deque>
#include <optional>

#include "maps/Sprite.h"
#include "paint/Canvas.h"

namespace art::maps {

struct Standing {
    const Sprite* sprite;
    Vec2 place;
    double scale = 1;
    // Nothing that comes later may hide it.
    bool featured = false;

    Box box() const;
    double footRadius() const { return box().width() * 0.3; }
    bool crowds(const Standing& other) const;
};

// Everything that stands on a map. The game draws over all of it, so none of it may hide a road or a slot.
class Stage {
public:
    explicit Stage(const Land& ground) : land(ground) {}

    // Draws a prop for use on this stage, in another shape each time.
    const Sprite& cast(const Prop& prop);

    void put(const Standing& standing);
    // Only if it would stand on firm ground, in nobody's way, and hide nothing that is meant to be seen.
    bool putIfRoom(const Standing& standing);
    // Puts it at the nearest place within reach that has room, smaller if need be.
    void feature(const Sprite& sprite, Vec2 near, double reach);

    void paintShadows(Canvas& canvas) const;
    void paintProps(Canvas& canvas) const;
    void paintLights(Canvas& canvas, double strength) const;

private:
    bool hasRoom(const Standing& standing) const;
    bool standsFirm(const Standing& standing) const;

    const Land& land;
    std::deque<Sprite> sprites;
    // From the back to the front.
    std::vector<Standing> standings;
};

}  // namespace art::maps
