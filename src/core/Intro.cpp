/*
 * Plays the opening splash on a frame counter. Nothing moves until the intro atlas is ready; the
 * pictures are then added, and counting starts in the next frame. The counter drives the logos,
 * the two sounds, the change to the first screen and, 40 frames later, the removal of the splash.
 */
#include "core/Intro.h"

#include "core/LoadPage.h"
#include "core/Pictures.h"

namespace {

constexpr int firstSwooshFrame = 7;
constexpr int arrivalFrame = 18;
constexpr int windUpFrame = 121;
constexpr int partingFrame = 125;
constexpr int curtainFrame = 160;
constexpr int lastFrame = 200;
constexpr double acceleration = 5;

}  // namespace

void Intro::update() {
    EntityComponent::update();
    if (!first) {
        if (Assets.textures_intro.ready()) addPictures();
        return;
    }

    ++counter;
    moveLogos();
    if (counter == firstSwooshFrame || counter == partingFrame) Gamevars.swoosh_sfx.play();
    if (counter == curtainFrame) changeScreen(Gamevars.gamemode);
    if (counter == lastFrame) SceneEngine::instance().discard(node);
}

void Intro::addPictures() {
    addPicture(graphic, Assets.textures_intro, "choose level3 bg", {.at = field.centre()});
    first = &addPicture(graphic, Assets.textures_intro, "quillfen_logo", {.at = {-500, 150}});
    second = &addPicture(graphic, Assets.textures_intro, "ottermere_logo", {.at = {1268, 350}, .scale = 0.8});
}

// The logos rush in from the sides, stand, lean towards each other and fly apart.
void Intro::moveLogos() {
    if (counter < arrivalFrame) {
        accelerate({1, 0});
    } else if (counter == arrivalFrame) {
        // The 17 steps before this add up to 850, which brings the logos to x 350 and 418. Both
        // are set to 384 here, so that they stand in line.
        first->transform.x = second->transform.x = field.centre().x;
    } else if (counter > partingFrame) {
        accelerate({0, -1});
    } else if (counter >= windUpFrame) {
        accelerate({0, 1});
    }
    // Each later movement starts from rest. The lean thus moves 0, 5, 10, 15 and 20, or 50 pixels
    // for each logo.
    if (counter == arrivalFrame || counter == partingFrame) step = 0;
}

void Intro::accelerate(Point direction) {
    first->transform.setPosition(first->transform.position() + direction * step);
    second->transform.setPosition(second->transform.position() - direction * step);
    // Raised after the move, so the current step is used before it grows.
    step += acceleration;
}
