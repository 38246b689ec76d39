/*
 * Asks the backend for an image and, once it arrives, turns the XML frame list into textures keyed
 * by name. requestedPath links the two steps: the callback compares it with its own path to tell
 * whether its image is still wanted. The stored image alone decides whether the atlas is ready,
 * and the generation moves on both filling and emptying.
 */
#include "platform/TextureAtlas.h"

#include "platform/XmlNode.h"

namespace {

Texture readTexture(XmlNode entry, PixelImage image, double density) {
    const auto number = [&](const char* name, double absent = 0) { return entry.attribute(name).as_double(absent); };
    const Rect source{number("x"), number("y"), number("width"), number("height")};
    const Point frameSize{number("frameWidth", source.width), number("frameHeight", source.height)};
    // frameX and frameY give the untrimmed frame's corner as seen from the trimmed rectangle's.
    const Point corner = (frameSize * -0.5 - Point{number("frameX"), number("frameY")}) * (1 / density);
    // At density 2, a picture 60 wide with frameWidth 100 and frameX -10 gets bounds.x = (-50 +
    // 10) / 2 = -20 and a width of 30, while source stays in image pixels.
    return {.name = entry.attribute("name").value(),
            .image = image,
            .source = source,
            .bounds = {corner.x, corner.y, source.width / density, source.height / density},
            .frameSize = frameSize * (1 / density)};
}

}  // namespace

void TextureAtlas::request(const std::string& imagePath, const EmbeddedAsset& frameList, Filtering filtering) {
    if (imagePath == requestedPath) return;
    dispose();
    requestedPath = imagePath;
    Backend::instance().loadAppImage(imagePath, filtering, [this, imagePath, frameList](PixelImage loaded) {
        // Asking for A, then B, then A again leaves two loads of A under way. The second finds the
        // atlas ready and gives its image back.
        if (imagePath == requestedPath && !ready()) {
            fromImageAndXml(loaded, frameList);
        } else {
            // Another request has overtaken this one.
            Backend::instance().releaseImage(loaded);
        }
    });
}

void TextureAtlas::dispose() {
    if (!ready()) return;
    Backend::instance().releaseImage(image);
    image = {};
    requestedPath.clear();
    textures.clear();
    ++generationCount;
}

const Texture* TextureAtlas::find(const std::string& name) const {
    if (name.empty() || !ready()) return nullptr;
    const auto found = textures.find(name);
    if (found != textures.end()) return &found->second;
    Backend::instance().reportFault(requestedPath + " has no picture \"" + name + "\"");
    return nullptr;
}

void TextureAtlas::fromImageAndXml(PixelImage loaded, const EmbeddedAsset& frameList) {
    const XmlDocument document(frameList);
    const double density = document.root().attribute("density").as_double(1);
    for (const XmlNode entry : document.root().children()) {
        // Of two entries with the same name, emplace keeps the first.
        textures.emplace(entry.attribute("name").value(), readTexture(entry, loaded, density));
    }
    image = loaded;
    ++generationCount;
}
