/*
 * Finds the topmost pointer-enabled picture under a point and sends signals from it up through its
 * ancestors. Presses, moves and releases all go through hover, which renews hovered, while pressed
 * is kept from press to release to decide on a click. Both hold bare node pointers, so forget must
 * run before their nodes are freed.
 */
#include "platform/PointerRouter.h"

#include <utility>

void PointerRouter::press(Point point) {
    const Hit hit = hover(point);
    pressed = hit.node;
    deliver(hit, &SceneNode::onPress);
}

void PointerRouter::move(Point point) { hover(point); }

void PointerRouter::release(Point point) {
    const Hit hit = hover(point);
    deliver(hit, &SceneNode::onRelease);
    // If both are null, deliver has no node to start from and nothing is clicked.
    if (hit.node == pressed) deliver(hit, &SceneNode::onClick);
    pressed = nullptr;
}

void PointerRouter::cancel() {
    pressed = nullptr;
    deliver(std::exchange(hovered, {}), &SceneNode::onPointerOut);
}

void PointerRouter::forget(const SceneNode& doomed) {
    if (pressed && pressed->isWithin(doomed)) pressed = nullptr;
    if (hovered.node && hovered.node->isWithin(doomed)) hovered = {};
}

PointerRouter::Hit PointerRouter::topmost(SceneNode& node, const Pose& parentPose, Point point) {
    if (!node.transform.visible) return {};
    const Pose pose = parentPose.then(node.transform);
    // Later children are drawn over earlier ones and children over their parent, so the search
    // runs backwards and tries the node itself last.
    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
        if (const Hit hit = topmost(**child, pose, point); hit.node) return hit;
    }
    if (!node.pointerEnabled || !node.renderable()) return {};

    const Rect bounds = node.renderable()->bounds();
    const Point local = pose.toLocal(point);
    if (!bounds.contains(local)) return {};
    return {&node, {local - Point{bounds.x, bounds.y}}};
}

void PointerRouter::deliver(const Hit& hit, HandlerList<const PointerSignal&> SceneNode::*event) {
    for (SceneNode* node = hit.node; node; node = node->parent()) {
        if (node->pointerEnabled) (node->*event).dispatch(hit.signal);
    }
}

PointerRouter::Hit PointerRouter::hover(Point point) {
    const Hit hit = topmost(root, {}, point);
    // The signal carries the place of the last hit on the old picture, not the new point.
    if (hit.node != hovered.node) deliver(hovered, &SceneNode::onPointerOut);
    hovered = hit;
    return hit;
}
