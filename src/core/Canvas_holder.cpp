/*
 * Shows, moves and hides one circle picture, scaled to the radius asked for.
 */
#include "core/Canvas_holder.h"

#include "core/Pictures.h"

namespace {
constexpr double pictureDiameter = 100;
}

Canvas_holder::Canvas_holder(SceneNode& node)
    : EntityComponent(node),
      circle(addPicture(graphic, Assets.textures_other, "circle", {.alpha = 0.2, .visible = false})) {
    setLayer(layers::aboveField);
}

void Canvas_holder::clearAround(Point centre) {
    // An exact comparison, so the caller must pass the very point given to `draw`.
    if (circle.transform.position() == centre) clear();
}

void Canvas_holder::draw(Point centre, double radius) {
    circle.transform.setPosition(centre);
    // A radius of 70 gives 140 / 100, a scale of 1.4.
    circle.transform.setScale(radius * 2 / pictureDiameter);
    circle.transform.visible = true;
}
