#pragma once

#include "platform/NodeTransform.h"

// A picture that is stamped onto the screen in three jumps: huge and faint, half way down, and landed.
struct Stamp {
    int appears, nears, lands;

    void apply(int frame, NodeTransform& picture) const {
        if (frame == appears) {
            picture.visible = true;
            picture.setScale(3);
            picture.alpha = 0.3;
        } else if (frame == nears) {
            picture.setScale(1.5);
        } else if (frame == lands) {
            picture.setScale(1);
            picture.alpha = 1;
        }
    }
};
