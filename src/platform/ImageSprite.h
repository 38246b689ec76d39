#pragma once

#include "platform/NodeComponent.h"
#include "platform/Texture.h"

// Shows a texture, centred on its node.
class Sprite : public Renderable {
public:
    using Renderable::Renderable;

    // What shows at this moment, if anything.
    virtual const Texture* texture() const = 0;

    Rect bounds() const final {
        const Texture* shown = texture();
        return shown ? shown->bounds : Rect{};
    }
    void draw(const Pose& pose, std::vector<Quad>& quads) const final {
        if (const Texture* shown = texture()) quads.push_back(shown->quad(pose));
    }
};

// Shows one texture, which must outlive it.
class ImageSprite final : public Sprite {
public:
    ImageSprite(SceneNode& node, const Texture& texture) : Sprite(node), shown(texture) {}

    const Texture* texture() const override { return &shown; }

private:
    const Texture& shown;
};
