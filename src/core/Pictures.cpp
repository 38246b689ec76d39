/*
 * Makes pictures and labels as child nodes of a given parent, applies the style to each and
 * returns a reference, so that the caller can go on changing it.
 */
#include "core/Pictures.h"

AnimatedSprite& addPicture(NodeComponent& parent, const TextureAtlas& atlas, const FrameList& frames,
                           const PictureStyle& style) {
    auto& picture = parent.node.makeChild<AnimatedSprite>(atlas, frames);
    picture.transform.setPosition(style.at);
    picture.transform.setScale(style.scale);
    picture.transform.alpha = style.alpha;
    picture.transform.visible = style.visible;
    picture.node.pointerEnabled = style.pointer;
    picture.setFrameRate(style.rate);
    picture.repeat = style.repeat;
    return picture;
}

BitmapText& addLabel(NodeComponent& parent, std::string_view text, const LabelStyle& style, const TextureAtlas& font) {
    auto& label = parent.node.makeChild<BitmapText>(font, style.align, style.tracking);
    label.transform.setPosition(style.at);
    label.transform.setScale(style.scale);
    label.transform.tint = style.tint;
    label.transform.visible = style.visible;
    label.setText(text);
    return label;
}

AnimatedSprite& addBackdrop(NodeComponent& parent, const TextureAtlas& atlas, Point at) {
    // As a last child it is drawn over whatever the parent already holds, so it has to be added
    // before the window's own pictures and buttons.
    return addPicture(parent, atlas, "black", {.at = at, .scale = 2, .alpha = 0.6, .pointer = true});
}
