/*
 * Moves shots at a velocity fixed at take-off, for a set number of steps and without steering. A
 * kind's takeOff sets the course; the shared step then moves the shot, counts down its life and
 * calls the kind's lookForHits. The kinds differ in whom that finds and in what follows: the arrow
 * flies on through its hits, while the bubble and the fireball leave.
 */
#include "towers/shots/StraightShots.h"

#include <cmath>
#include <numbers>

namespace {

const ShotKind powerArrow{.damageClass = DamageClass::Peluru4,
                          .type = EntityType::peluru4,
                          .request = &Dino::attackedPeluru4,
                          .frames = "arrow hut_54_22",
                          .hitSound = &Sounds::blood_sfx};

const ShotKind bubble{.damageClass = DamageClass::Peluru5,
                      .type = EntityType::peluru5,
                      .request = &Dino::attackedPeluru5,
                      .frames = FrameList::numbered("poisonous_bubble_", 1, 3),
                      .rate = 7,
                      .size = 20,
                      .layer = layers::tutorial};

const ShotKind fireball{.damageClass = DamageClass::Fire3,
                        .type = EntityType::fire3,
                        .request = &Dino::attackedfire3,
                        .frames = FrameList::numbered("fire_burner_", 1, 3),
                        .size = 10,
                        .hitSound = &Sounds::flame_sfx};

constexpr int arrowLife = 33, bubbleLife = 60, fireballLife = 35;
constexpr double arrowSearch = 300, bubbleSearch = 200;
constexpr double bubbleSlowdown = 4;

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// Clockwise on the screen from the right.
Point directionAt(double degrees) { return {std::cos(radians(degrees)), std::sin(radians(degrees))}; }

}  // namespace

void StraightShot::setCourse(Point perStep, int steps) {
    velocity = perStep;
    life = steps;
}

void StraightShot::step() {
    leaveIfOut();
    setPosition(position() + velocity);
    if (--life == 0) leave();
    lookForHits();
}

Peluru4::Peluru4(SceneNode& node) : StraightShot(node, powerArrow) {}

void Peluru4::takeOff(const Launch& launch) {
    // Taken once, from the position that setup has just set. The target must not be null, and it
    // may walk out of the arrow's way afterwards.
    const Point aim = aimPointOn(*launch.target) - position();
    setCourse(withLength(aim, launch.speed), arrowLife);
    pointAlong(aim);
}

void Peluru4::lookForHits() {
    // A dinosaur keeps the request for as long as an arrow is passing through it.
    Gamevars.quadtree.forEachIn(Rect::around(position(), arrowSearch), [this](Dino& dino) {
        // The search box only narrows the field; overlaps decides. Skipping a dinosaur whose
        // request is still set keeps the hit sound from starting again for it in every step.
        if (overlaps(dino) && dino.type() != EntityType::armydie && !dino.attackedPeluru4) hit(dino);
    });
}

Peluru5::Peluru5(SceneNode& node) : StraightShot(node, bubble) {}

void Peluru5::takeOff(const Launch& launch) {
    // A launch speed of 8 gives 2 per step, or 120 over the bubble's 60 steps.
    setCourse(directionAt(launch.angle) * (launch.speed / bubbleSlowdown), bubbleLife);
    entities = lifeRefs(Gamevars.quadtree.search(Rect::around(position(), bubbleSearch)));
}

void Peluru5::lookForHits() {
    // Takes the first match in the list's order, which need not be the nearest. References that no
    // longer yield a dinosaur are passed over.
    const auto touched = std::ranges::find_if(entities, [this](const LifeRef<Dino>& listed) {
        const Dino* dino = listed.get();
        return dino && touches(*dino);
    });
    if (touched == entities.end()) return;
    // A dying dinosaur gets no request, yet it still pops the bubble.
    if (Dino& dino = *touched->get(); dino.type() != EntityType::armydie) hit(dino);
    Gamevars.poison_sfx.play();
    leave();
}

Fire3::Fire3(SceneNode& node) : StraightShot(node, fireball) {}

void Fire3::takeOff(const Launch& launch) {
    // The tower's angle runs anticlockwise.
    setCourse(directionAt(-launch.angle) * launch.speed, fireballLife);
    img.transform.rotation = radians(launch.angle);
}

void Fire3::lookForHits() {
    Dino* first = nullptr;
    Gamevars.quadtree.forEachIn({x, y, 1.0 * width, 1.0 * height}, [&](Dino& dino) {
        // Flying and dying dinosaurs let the fireball through. Later matches are ignored once
        // `first` is set, so one fireball sets one request.
        if (!first && dino.type() == EntityType::walking && overlaps(dino)) first = &dino;
    });
    if (!first) return;
    hit(*first);
    leave();
}
