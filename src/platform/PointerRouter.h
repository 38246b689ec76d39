#pragma once

#include "platform/SceneNode.h"

// Hands the pointer's events to the pictures of a scene. Points are in the space that the root stands in.
class PointerRouter {
public:
    explicit PointerRouter(SceneNode& root) : root(root) {}

    void press(Point point);
    void move(Point point);
    void release(Point point);
    // Ends the press without a release: nothing is clicked, and the pointer has left whatever it was over.
    void cancel();

    // Lets go of the nodes below `doomed`, which are about to be freed.
    void forget(const SceneNode& doomed);

private:
    struct Hit {
        SceneNode* node = nullptr;
        PointerSignal signal;
    };

    static Hit topmost(SceneNode& node, const Pose& parentPose, Point point);
    static void deliver(const Hit& hit, HandlerList<const PointerSignal&> SceneNode::*event);
    // Finds what lies under the point, and tells the picture that the pointer has left.
    Hit hover(Point point);

    SceneNode& root;
    SceneNode* pressed = nullptr;
    Hit hovered;
};
