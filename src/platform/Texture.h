#pragma once

#include <string>
#include <vector>

#include "platform/NodeTransform.h"

// A named rectangle of an image.
struct Texture {
    std::string name;
    PixelImage image;
    // In image pixels.
    Rect source;
    // Where the rectangle goes, in design pixels from the centre of the untrimmed picture.
    Rect bounds;
    // The size of the untrimmed picture in design pixels.
    Point frameSize;

    // A white rectangle, which takes the colour of its node's tint.
    static Texture plain(std::string name, double width, double height) {
        return {std::move(name), {}, {0, 0, 1, 1}, {-width / 2, -height / 2, width, height}, {width, height}};
    }

    // The quad that shows it centred on a point of the pose's space.
    Quad quad(const Pose& pose, Point centre = {}) const {
        const Rect placed{bounds.x + centre.x, bounds.y + centre.y, bounds.width, bounds.height};
        return {image, source, pose.corners(placed), pose.colour};
    }
};
