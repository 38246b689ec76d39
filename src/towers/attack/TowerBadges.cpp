#include "towers/attack/TowerBadges.h"

#include "core/Pictures.h"

namespace {

AnimatedSprite& addBadge(NodeComponent& parent, std::string_view stem, const std::vector<int>& numbers, Point at) {
    return addPicture(parent, Assets.textures_other, FrameList::picked(stem, numbers), {.at = at, .rate = 10});
}

}  // namespace

TowerBadges::TowerBadges(NodeComponent& parent)
    : all(parent.node.makeChild<AnimatedSprite>()),
      img_stat{{
          &addBadge(all, "effect_wind_", {1, 5, 11}, {-15, -40}),
          &addBadge(all, "effect_attack_", {1, 5, 11}, {0, -40}),
          &addBadge(all, "effect_target_", {1, 5, 9}, {15, -40}),
      }},
      stun(addBadge(all, "tower_blocked_", {0, 1, 2, 3}, {0, -30})) {}
