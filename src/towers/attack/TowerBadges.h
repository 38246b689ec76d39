#pragma once

#include "net/EnumArray.h"
#include "platform/AnimatedSprite.h"
#include "towers/Bonus.h"

// What shows over an attack tower: an icon for each stone's bonus that it holds, and the sign of a stun.
class TowerBadges {
public:
    explicit TowerBadges(NodeComponent& parent);

    // All of them together.
    void show(bool shown) { all.transform.visible = shown; }
    void showBonus(Bonus bonus, bool shown) { img_stat[bonus]->transform.visible = shown; }
    void showStun(bool shown) { stun.transform.visible = shown; }

private:
    AnimatedSprite& all;
    EnumArray<Bonus, AnimatedSprite*> img_stat;
    AnimatedSprite& stun;
};
