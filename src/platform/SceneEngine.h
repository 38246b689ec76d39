#pragma once

#include <cstdint>

#include "platform/PointerRouter.h"
#include "platform/SceneNode.h"

// What the screen shows of the scene: a rectangle of the root's space, as large as fits, in the middle.
struct SceneCamera {
    Rect field;
    double screenWidth = 0, screenHeight = 0;

    // Device pixels to a design pixel.
    double scale() const { return std::min(screenWidth / field.width, screenHeight / field.height); }
    Pose pose() const;
    // The part of the screen that shows the field.
    Rect view() const;
};

// Owns the scene tree, updates it once a frame, draws it and routes the pointer to it.
class SceneEngine {
public:
    // The camera is fixed from the screen's size at this moment.
    SceneEngine(Backend& backend, const Rect& field);
    ~SceneEngine();

    // The one engine that exists at a time.
    static SceneEngine& instance() { return *current; }

    const SceneCamera camera;
    SceneNode root;
    // Holds the nodes that are made but not yet placed.
    SceneNode backstage;

    // One walk over the tree.
    void update();
    // The number of walks finished, which is the clock that animations run by.
    std::int64_t frame() const { return frames; }

    // Takes a node out of the tree at once, and frees it when the next walk ends.
    void discard(SceneNode& node) { discarded.addChild(node); }

    // Calls `visit(renderable, pose)` for everything that shows, in drawing order.
    template <class Visit>
    void forEachVisible(const Pose& rootParent, const Visit& visit) const {
        visitVisible(root, rootParent, visit);
    }

private:
    template <class Visit>
    static void visitVisible(const SceneNode& node, const Pose& parentPose, const Visit& visit) {
        const Pose pose = parentPose.then(node.transform);
        if (node.renderable()) visit(*node.renderable(), pose);
        for (const auto& child : node.children()) {
            if (child->transform.visible) visitVisible(*child, pose, visit);
        }
    }
    void draw();
    void listen(HandlerList<Point>& event, void (PointerRouter::*route)(Point));

    static inline SceneEngine* current = nullptr;

    Backend& backend;
    SceneNode discarded;
    PointerRouter pointer{root};
    std::int64_t frames = 0;
    std::vector<Quad> quads;
};

// Makes a node holding a new `Component(node, args...)`. The node waits backstage until it is added somewhere.
template <class Component, class... Args>
Component& makeNode(Args&&... args) {
    return SceneEngine::instance().backstage.makeChild<Component>(std::forward<Args>(args)...);
}
