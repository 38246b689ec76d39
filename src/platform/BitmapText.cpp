/*
 * Lays a text out as a row of glyph pictures and draws them from left to right around its node.
 * The layout is cached under the atlas's generation, so measuring and drawing share it until the
 * text or the atlas changes.
 */
#include "platform/BitmapText.h"

namespace {

// The aligned point, as fractions of the text's width and height.
Point anchorOf(TextAlign align) {
    switch (align) {
        case TextAlign::TopLeft: return {0, 0};
        case TextAlign::TopRight: return {1, 0};
        case TextAlign::MiddleLeft: return {0, 0.5};
        case TextAlign::MiddleCenter: return {0.5, 0.5};
    }
    return {};
}

}  // namespace

void BitmapText::setText(std::string_view newText) {
    if (newText == characters) return;
    characters = newText;
    // Marks the layout as stale, since the atlas's generation need not have changed.
    lastLayout.generation = -1;
    // Laid out now so that a missing glyph is reported even if it is never drawn.
    layout();
}

Rect BitmapText::bounds() const {
    const Point size = layout().size;
    const Point anchor = anchorOf(align);
    // A centred text of 24 by 10 starts at -12, -5.
    return {-size.x * anchor.x, -size.y * anchor.y, size.x, size.y};
}

void BitmapText::draw(const Pose& pose, std::vector<Quad>& quads) const {
    const Rect box = bounds();
    Point pen{box.x, box.y};
    for (const Texture* glyph : layout().glyphs) {
        quads.push_back(glyph->quad(pose, pen + glyph->frameSize * 0.5));
        pen.x += glyph->frameSize.x + tracking;
    }
}

const BitmapText::Layout& BitmapText::layout() const {
    if (lastLayout.generation == font.generation()) return lastLayout;
    lastLayout = {.generation = font.generation()};
    // Unsigned, so that bytes above 127 give names such as 200 and not negative ones. "A" looks up
    // "65".
    for (const unsigned char character : characters) {
        const Texture* glyph = font.find(std::to_string(character));
        if (!glyph) continue;
        // Glyphs 10 and 12 wide with a tracking of 2 make 24, as none is added before the first.
        lastLayout.size.x += glyph->frameSize.x + (lastLayout.glyphs.empty() ? 0 : tracking);
        lastLayout.size.y = std::max(lastLayout.size.y, glyph->frameSize.y);
        lastLayout.glyphs.push_back(glyph);
    }
    return lastLayout;
}
