/*
 * Carries what the shots share: launch, pausing, hit requests, bounds and small vector helpers.
 * setup fills in the common state and then calls the kind's takeOff; from then on each update runs
 * one step, unless the game is paused.
 */
#include "towers/shots/Shot.h"

#include <cmath>

#include "core/Pictures.h"

namespace {

constexpr Point skyTopLeft{-50, -50}, skyBottomRight{800, 600};

}  // namespace

// The shot keeps a reference to `kind`, which must therefore outlive it.
Shot::Shot(SceneNode& node, const ShotKind& kind)
    : EntityComponent(node),
      kind(kind),
      img(addPicture(graphic, Assets.textures_other, kind.frames, {.scale = kind.scale, .rate = kind.rate})) {
    onPool = true;
    setType(kind.type);
    setHitbox(kind.size, kind.size, kind.size / 2, kind.size / 2);
}

void Shot::setup(const Launch& launch) {
    if (kind.launchSound) (Gamevars.*kind.launchSound).play();
    // Shared by the whole damage class, so a launch also changes what shots of that class already
    // in the air will do.
    Gamevars.damagepeluru[kind.damageClass] = launch.damage;
    target = LifeRef(launch.target);
    setPosition(launch.from);
    setLayer(kind.layer);
    img.playFromFrame(0);
    // Comes last, because the overrides work from the position and target set above.
    takeOff(launch);
}

void Shot::update() {
    EntityComponent::update();
    if (!Gamevars.gamepause) step();
}

void Shot::hit(Dino& dino) const {
    dino.*kind.request = true;
    if (kind.hitSound) (Gamevars.*kind.hitSound).play();
}

void Shot::leaveIfOut() {
    if (x < skyTopLeft.x || x > skyBottomRight.x || y > skyBottomRight.y || isTooHigh()) leave();
}

bool Shot::isTooHigh() const { return y < skyTopLeft.y; }

bool Shot::touches(const Dino& dino) const {
    const Rect own = hitbox(), other = dino.hitbox();
    // Boxes that only share an edge count as touching.
    return own.x <= other.right() && other.x <= own.right() && own.y <= other.bottom() && other.y <= own.bottom();
}

void Shot::pointAlong(Point direction) { img.transform.rotation = std::atan2(direction.y, direction.x); }

Point Shot::withLength(Point direction, double length) {
    const double given = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    return given > 0 ? Point{direction.x / given, direction.y / given} * length : Point{length, 0};
}
