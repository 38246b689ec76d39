#pragma once

#include <memory>
#include <vector>

#include "platform/HandlerList.h"
#include "platform/NodeComponent.h"

struct PointerSignal {
    // Where the picture was hit, in design pixels from its top-left corner.
    Point local;
};

// A node of the scene tree. It owns its components and children, and is itself always owned by its parent: a node
// that is not on stage hangs under some other node, such as the pool's shelf.
class SceneNode {
public:
    SceneNode() = default;
    SceneNode(const SceneNode&) = delete;
    SceneNode& operator=(const SceneNode&) = delete;

    NodeTransform transform;
    struct UserData {
        int layer = 0;
    } userData;

    // Of the pointer-enabled pictures under the pointer only the topmost is hit, handlers or not; the event then also
    // reaches its pointer-enabled ancestors. Other pictures hide nothing, and a hidden node takes nothing.
    bool pointerEnabled = false;
    HandlerList<const PointerSignal&> onPress, onRelease, onPointerOut;
    // A press and its release, both on this picture.
    HandlerList<const PointerSignal&> onClick;

    SceneNode* parent() const { return parentNode; }
    const std::vector<std::unique_ptr<SceneNode>>& children() const { return childNodes; }
    const Renderable* renderable() const { return picture; }
    // Whether this is the given node or lies somewhere below it.
    bool isWithin(const SceneNode& ancestor) const;

    // Makes a last child holding a new `Component(child, args...)`.
    template <class Component, class... Args>
    Component& makeChild(Args&&... args) {
        return makeChild().addComponent<Component>(std::forward<Args>(args)...);
    }
    // Takes a node from its parent and makes it the last child. In mid-walk, a node taken away is not updated there
    // any more, and one added is updated at the end of the same walk.
    void addChild(SceneNode& child);
    // Children with equal keys keep their order.
    void sortChildrenByKey(int UserData::*key);

    template <class Component>
    Component* component() const {
        for (const auto& candidate : components) {
            if (auto* found = dynamic_cast<Component*>(candidate.get())) return found;
        }
        return nullptr;
    }

    // The walk: the components in the order added, then the children in theirs.
    void update();

private:
    friend class SceneEngine;

    template <class Component, class... Args>
    Component& addComponent(Args&&... args) {
        auto made = std::make_unique<Component>(*this, std::forward<Args>(args)...);
        Component& result = *made;
        components.push_back(std::move(made));
        if constexpr (std::is_base_of_v<Renderable, Component>) {
            picture = &result;
        } else {
            markForUpdates();
        }
        return result;
    }
    SceneNode& makeChild();
    void adopt(std::unique_ptr<SceneNode> child);
    std::unique_ptr<SceneNode> giveUp(const SceneNode& child);
    void markForUpdates();

    SceneNode* parentNode = nullptr;
    const Renderable* picture = nullptr;
    // Most subtrees are nothing but pictures, and the walk skips those.
    bool needsUpdates = false;
    // The next child that the walk will visit.
    std::size_t nextChild = 0;
    std::vector<std::unique_ptr<NodeComponent>> components;
    std::vector<std::unique_ptr<SceneNode>> childNodes;
};
