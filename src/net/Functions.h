#pragma once

#include "net/WorldComponent.h"

// The meeting point of the entity layer.
class EntityServices {
public:
    WorldComponent* world = nullptr;

    // The master volume of all sound, from 0 to 1.
    double volume() const { return masterVolume; }
    void setVolume(double newVolume);

    // The direction from one point to another in degrees from 0 up to 360: 0 is to the right and 90 is up.
    static double angle(Point from, Point to);
    static double distance(Point from, Point to);
    // The gap between two boxes; 0 if they touch or overlap.
    static double distanceRects(const Rect& first, const Rect& second);

private:
    double masterVolume = 1;
};

inline EntityServices Functions;
