/*
 * Builds whole-body poses as plain Stance values, which person() takes along with a Look.
 * Functions that take a model put it in the right hand. Fields left out keep the defaults of
 * Stance, and those named must follow its order of declaration. running() computes its pose from a
 * phase, and otherHanded() mirrors a pose made elsewhere.
 */
#include "people/Stances.h"

namespace art::stances {

namespace {

// Shows the flat of an upright thing to somebody in front of its bearer.
constexpr double showingFlat = 72;

}  // namespace

Stance guarding(const Model& held) {
    return {.right = {{3, 12, 9.4}, held, {0.06, 1, 0.16}, showingFlat}, .left = {{0.6, 8.8, -6}}};
}

// Pairs with releasing(): the left foot stands at the same point in both, while the lean goes from
// -10 to 16 and the twist from -26 to 22.
Stance windingUp(const Model& held) {
    return {.mood = Mood::determined,
            .right = {{-3.5, 20.5, 9.6}, held, {1, 0.55, -0.3}},
            .left = {{6.5, 13.5, -5.5}},
            .rightFoot = {-2.6, 0, 3.2},
            .leftFoot = {2.8, 0, -3},
            .lean = -10,
            .twist = -26};
}

Stance releasing() {
    return {.mood = Mood::shouting,
            .right = {{8.2, 14, 6.5}},
            .left = {{-3.5, 10, -8}},
            .rightFoot = {-3.6, 1.4, 3},
            .leftFoot = {2.8, 0, -3},
            .lean = 16,
            .twist = 22,
            .rise = -0.4};
}

Stance ready() {
    return {.right = {{4, 10, 7}},
            .left = {{4, 10, -7}},
            .rightFoot = {-1, 0, 3.3},
            .leftFoot = {1, 0, -3.3},
            .lean = 4,
            .rise = -0.6};
}

Stance cheering(const Model& held) {
    return {.mood = Mood::joyful,
            .right = {{1.5, 20.5, 10.4}, held, {0, 1, 0.3}, showingFlat},
            .left = {{1.5, 20.5, -10.4}},
            .rightFoot = {-1.5, 3.4, 4},
            .leftFoot = {1.5, 2, -3.6},
            .lean = -5,
            .headLift = 18,
            .rise = 2};
}

Stance pointing(const Model& held) {
    return {.mood = Mood::shouting,
            .right = {{1, 11, 9.2}, held, {-0.1, 1, 0.15}, showingFlat},
            .left = {.position = {9, 15, -7.5}, .points = true},
            .rightFoot = {-2, 0, 3},
            .leftFoot = {2.4, 0, -3},
            .twist = -14};
}

Stance waving() { return {.mood = Mood::joyful, .right = {{2, 20, 10.6}}, .left = {{0.6, 8.8, -6}}}; }

Stance carrying(const Model& load) {
    constexpr Vec3 grip{6.5, 9, 4.4};
    Model centred;
    // Cancels the grip's sideways offset and lowers the load: (6.5, 9, 4.4) + (2, -5, -4.4) =
    // (8.5, 4, 0), midway between the hands.
    centred.add(load, at({2, -5, -grip.z}));
    return {.mood = Mood::joyful,
            .right = {grip, centred},
            .left = {{grip.x, grip.y, -grip.z}},
            .rightFoot = {2.4, 0.6, 2.8},
            .leftFoot = {-2.2, 0, -2.8},
            .lean = -8};
}

Stance scared() {
    return {.mood = Mood::scared,
            .right = {{4, 17, 7.6}},
            .left = {{4, 17, -7.6}},
            .rightFoot = {3.4, 2.4, 3},
            .leftFoot = {-0.5, 0, -2.6},
            .lean = -14};
}

Stance running(double phase, Mood mood) {
    // A foot travels back low and forwards high. At phase 0.25 swing is 0 and lift is 1, so the
    // right foot is at height 0 and the left at 3.2. Phases 0 and 1 give the same pose, which lets
    // the stride loop.
    const double swing = std::cos(radians(360 * phase)), lift = std::sin(radians(360 * phase));
    return {.mood = mood,
            .right = {{1 - 5 * swing, 12, 7}},
            .left = {{1 + 5 * swing, 12, -7}},
            .rightFoot = {4.4 * swing, 1.6 - 1.6 * lift, 2.6},
            .leftFoot = {-4.4 * swing, 1.6 + 1.6 * lift, -2.6},
            .lean = 13,
            .twist = -12 * swing,
            .rise = 0.6};
}

Stance otherHanded(Stance stance) {
    std::swap(stance.right, stance.left);
    std::swap(stance.rightFoot, stance.leftFoot);
    // Swapping alone leaves the limbs on their old sides; negating z moves them across. The aims
    // need it too, or a spear tilted outwards would tilt inwards. Lean, head lift and rise lie in
    // the mirror plane and stay.
    for (Vec3* point : {&stance.right.position, &stance.right.aim, &stance.left.position, &stance.left.aim,
                        &stance.rightFoot, &stance.leftFoot})
        point->z = -point->z;
    stance.twist = -stance.twist;
    stance.headTurn = -stance.headTurn;
    return stance;
}

}  // namespace art::stances
