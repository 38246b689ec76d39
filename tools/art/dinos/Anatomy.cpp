/*
 * Turns a grown species into its hatchling by scaling a copy of its Anatomy, so the young keeps
 * the parent's gait and adornments, which shrink through `growth`.
 */
#include "dinos/Anatomy.h"

#include <utility>

namespace art::dinos {
namespace {

Face babyFace(Face face) {
    face.skull = Face{}.skull;
    face.snout *= 0.72;
    face.beakFrom = std::max(face.beakFrom * 0.82, 9.0);
    face.girth *= 0.92;
    face.depth *= 0.88;
    face.teeth = std::min(face.teeth, 2);
    face.eye = 4.7;
    face.scowl *= 0.45;
    face.lid = 0;
    face.lashes = false;
    face.blush = true;
    return face;
}

}  // namespace

Anatomy hatchlingOf(Anatomy parent, double size, double headGrowth) {
    Anatomy baby = std::move(parent);
    baby.size = size;
    baby.growth = 0.55;
    baby.hide.skin = lighter(baby.hide.skin, 0.12);
    baby.hide.marking = mix(baby.hide.marking, baby.hide.skin, 0.15);
    baby.hide.spacing *= 1.15;
    baby.face = babyFace(baby.face);
    baby.portrait = {baby.portrait.position * 0.7, std::lerp(baby.portrait.radius, 13, 0.45)};

    // A triceratops head of radius 10.8 with growth 1.3 swells by 3.24, to 14.04. It also rises by
    // 0.6 of that, about 1.94, so it does not sink into the chest.
    const double swelling = baby.head.radius * (headGrowth - 1);
    baby.head = {baby.head.position + Vec3{0, swelling * 0.6, 0}, baby.head.radius + swelling};
    baby.hip.position.x *= 0.7;
    baby.tail.length *= 0.68;
    baby.limbs.stride *= 1.15;
    return baby;
}

}  // namespace art::dinos
