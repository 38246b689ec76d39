#pragma once

#include <unordered_map>

#include "platform/EmbeddedAsset.h"
#include "platform/Texture.h"

// One image and the named pictures in it. The object outlives any number of loads and releases, so a sprite may keep
// pointing to it: while the atlas is not ready, the sprite shows nothing.
class TextureAtlas {
public:
    TextureAtlas() = default;
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Starts loading, unless that same image is already on its way or here.
    void request(const std::string& imagePath, const EmbeddedAsset& frameList, Filtering filtering);
    // Releases the image. An image that is still loading is left alone.
    void dispose();
    bool ready() const { return image != PixelImage{}; }

    // Nothing for the empty name or while the atlas is not ready. A name that a ready atlas lacks is a fault.
    const Texture* find(const std::string& name) const;
    // Changes whenever the textures that `find` gave become invalid.
    int generation() const { return generationCount; }

private:
    void fromImageAndXml(PixelImage loaded, const EmbeddedAsset& frameList);

    std::string requestedPath;
    PixelImage image;
    std::unordered_map<std::string, Texture> textures;
    int generationCount = 0;
};
