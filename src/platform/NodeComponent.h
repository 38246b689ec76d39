#pragma once

#include <vector>

#include "platform/NodeTransform.h"

class SceneNode;

// What gives a node its behaviour or its picture. Components are made with makeNode and live as long as their node.
class NodeComponent {
public:
    explicit NodeComponent(SceneNode& node);
    virtual ~NodeComponent() = default;
    NodeComponent(const NodeComponent&) = delete;
    NodeComponent& operator=(const NodeComponent&) = delete;

    SceneNode& node;
    // The node's.
    NodeTransform& transform;

    // Once a frame while the node is under the root, hidden or not.
    virtual void update() {}
};

// A component that shows something. The update walk passes it by.
class Renderable : public NodeComponent {
public:
    using NodeComponent::NodeComponent;

    // What it covers in its node's space, which is also where it can be pressed.
    virtual Rect bounds() const = 0;
    virtual void draw(const Pose& pose, std::vector<Quad>& quads) const = 0;

private:
    void update() final {}
};
