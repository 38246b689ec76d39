#pragma once

#include <deque>
#include <optional>

#include "maps/Sprite.h"
#include "paint/Canvas.h"

namespace art::maps {

// Everything that stands on a map. The game draws over all of it, so none of it may hide a road or a slot.
class Stage {
public:
    explicit Stage(const Land& ground) : land(ground) {}

    // Draws a prop for use on this stage, in another shape each time.
    const Sprite& cast(const Prop& prop);

    // Whether it would stand on firm ground, in nobody's way, and hide nothing that is meant to be seen.
    bool hasRoom(const Sprite& sprite, Vec2 place, double scale = 1) const;
    void put(const Sprite& sprite, Vec2 place, double scale = 1);
    // Puts it at the nearest place within reach that has room, and lets nothing later hide it.
    void feature(const Sprite& sprite, Vec2 near, double reach);

    void paintShadows(Canvas& canvas) const;
    void paintProps(Canvas& canvas) const;
    void paintLights(Canvas& canvas) const;

private:
    struct Standing {
        const Sprite* sprite;
        Vec2 place;
        double scale;
        bool featured = false;

        Box box() const;
        double footRadius() const { return box().width() * 0.3; }
        bool crowds(const Standing& other) const;
    };

    bool standsFirm(const Standing& standing) const;

    const Land& land;
    std::deque<Sprite> sprites;
    // From the back to the front.
    std::vector<Standing> standings;
};

}  // namespace art::maps
