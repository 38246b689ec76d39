/*
 * Hangs the badges of a tower under one parent sprite, so that they can be hidden together while
 * each keeps its own state.
 */
#include "towers/attack/TowerBadges.h"

#include "core/Pictures.h"
#include "towers/BuildingPlaces.h"

namespace {

AnimatedSprite& addBadge(NodeComponent& parent, std::string_view stem, const std::vector<int>& numbers, Point at) {
    return addPicture(parent, Assets.textures_other, FrameList::picked(stem, numbers), {.at = at, .rate = 10});
}

}  // namespace

TowerBadges::TowerBadges(NodeComponent& parent)
    : all(parent.node.makeChild<AnimatedSprite>()),
      img_stat{{
          &addBadge(all, "effect_wind_", {1, 5, 11}, badgesAt[Bonus::reload]),
          &addBadge(all, "effect_attack_", {1, 5, 11}, badgesAt[Bonus::damage]),
          &addBadge(all, "effect_target_", {1, 5, 9}, badgesAt[Bonus::range]),
      }},
      stun(addBadge(all, "tower_blocked_", {0, 1, 2, 3}, stunSignAt)) {}
