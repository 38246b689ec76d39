#pragma once

#include <string>
#include <string_view>

#include "platform/NodeComponent.h"
#include "platform/TextureAtlas.h"

// Which point of a text stands on its node.
enum class TextAlign { TopLeft, TopRight, MiddleLeft, MiddleCenter };

// A line of text, made of the pictures of an atlas that are named by their decimal character codes.
class BitmapText final : public Renderable {
public:
    // `tracking` is added to the space between every two glyphs.
    BitmapText(SceneNode& node, const TextureAtlas& font, TextAlign align, double tracking)
        : Renderable(node), font(font), align(align), tracking(tracking) {}

    // It costs nothing to give the same text again every frame.
    void setText(std::string_view newText);
    const std::string& text() const { return characters; }

    Rect bounds() const override;
    void draw(const Pose& pose, std::vector<Quad>& quads) const override;

private:
    struct Layout {
        int generation = -1;
        std::vector<const Texture*> glyphs;
        Point size;
    };
    const Layout& layout() const;

    const TextureAtlas& font;
    TextAlign align;
    double tracking;
    std::string characters;
    mutable Layout lastLayout;
};
