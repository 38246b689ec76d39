/*
 * Keeps the tree of nodes, in which a parent owns its children, and walks it to update their
 * components. A move is giveUp by the old parent and adopt by the new one, which keeps parentNode,
 * needsUpdates and the nextChild of a running walk in step.
 */
#include "platform/SceneNode.h"

NodeComponent::NodeComponent(SceneNode& node) : node(node), transform(node.transform) {}

bool SceneNode::isWithin(const SceneNode& ancestor) const {
    return this == &ancestor || (parentNode && parentNode->isWithin(ancestor));
}

// The child must already have a parent, so a root cannot be moved.
void SceneNode::addChild(SceneNode& child) { adopt(child.parentNode->giveUp(child)); }

// An insertion sort, because from one frame to the next hardly anything is out of order.
void SceneNode::sortChildrenByKey(int UserData::*key) {
    const auto keyOf = [key](const std::unique_ptr<SceneNode>& child) { return child->userData.*key; };
    for (auto child = childNodes.begin(); child != childNodes.end(); ++child) {
        if (child == childNodes.begin() || keyOf(child[-1]) <= keyOf(*child)) continue;
        // All before child is sorted, so it rotates in ahead of the first larger key: layers 1, 3,
        // 2 become 1, 2, 3.
        std::rotate(std::ranges::upper_bound(childNodes.begin(), child, keyOf(*child), {}, keyOf), child, child + 1);
    }
}

void SceneNode::update() {
    for (const auto& component : components) component->update();
    for (nextChild = 0; nextChild < childNodes.size();) {
        SceneNode& child = *childNodes[nextChild++];
        if (child.needsUpdates) child.update();
    }
}

SceneNode& SceneNode::makeChild() {
    adopt(std::make_unique<SceneNode>());
    return *childNodes.back();
}

void SceneNode::adopt(std::unique_ptr<SceneNode> child) {
    child->parentNode = this;
    if (child->needsUpdates) markForUpdates();
    childNodes.push_back(std::move(child));
}

std::unique_ptr<SceneNode> SceneNode::giveUp(const SceneNode& child) {
    // From the back, where the pool's most recently shelved nodes are.
    std::size_t index = childNodes.size() - 1;
    while (childNodes[index].get() != &child) --index;

    std::unique_ptr<SceneNode> taken = std::move(childNodes[index]);
    childNodes.erase(childNodes.begin() + static_cast<std::ptrdiff_t>(index));
    // Keeps a running walk from skipping a sibling: with nextChild at 3, losing child 2 or an
    // earlier one moves the unvisited children down by one, so nextChild becomes 2.
    if (index < nextChild) --nextChild;
    return taken;
}

void SceneNode::markForUpdates() {
    // The climb can stop at a marked node, since the ancestors of one are marked already.
    for (SceneNode* node = this; node && !node->needsUpdates; node = node->parentNode) node->needsUpdates = true;
}
