#pragma once

#include "core/Assets.h"
#include "platform/AnimatedSprite.h"
#include "platform/BitmapText.h"
#include "platform/SceneNode.h"

// Making a picture or a label in one line. Each becomes the last child of its parent, and so is drawn on top.

struct PictureStyle {
    Point at;
    double scale = 1;
    double alpha = 1;
    bool visible = true;
    // It takes the presses that fall on it, whether or not anything listens.
    bool pointer = false;
    int rate = 30;
    bool repeat = true;
};

struct LabelStyle {
    Point at;
    double scale = 1;
    TextAlign align = TextAlign::MiddleCenter;
    std::uint32_t tint = 0xFFFFFF;
    bool visible = true;
    // The usual value takes out the padding that the glyphs carry between them.
    double tracking = -4;
};

inline constexpr std::uint32_t blackInk = 0x000000;

AnimatedSprite& addPicture(NodeComponent& parent, const TextureAtlas& atlas, const FrameList& frames,
                           const PictureStyle& style = {});

BitmapText& addLabel(NodeComponent& parent, std::string_view text, const LabelStyle& style,
                     const TextureAtlas& font = Assets.textures_font);

// The dark sheet behind a window. Centred on the field it covers the screen, and takes every press that misses the
// window's own buttons.
AnimatedSprite& addBackdrop(NodeComponent& parent, const TextureAtlas& atlas, Point at);
