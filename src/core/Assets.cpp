/*
 * Loads and releases the texture atlases by screen. The `init_` methods pass through `request`,
 * which starts the loading and notes the atlas in `requested`; `allReady` and `clearAssets` work
 * from that list.
 */
#include "core/Assets.h"

std::span<const EmbeddedAsset> embeddedFrameLists();

void AtlasLibrary::init_loadpage() { request(textures_loadpage, "loadpage"); }
void AtlasLibrary::init_intro() { request(textures_intro, "intro"); }
void AtlasLibrary::init_menu() { request(textures_menu, "menu"); }
void AtlasLibrary::init_story() { request(textures_story, "story"); }
void AtlasLibrary::init_levelselect() { request(textures_levelselect, "levelselect"); }
void AtlasLibrary::init_shop() { request(textures_shop, "shop"); }
void AtlasLibrary::init_library() { request(textures_library, "library"); }
void AtlasLibrary::init_font() { request(textures_font, "font", Filtering::mipmapped); }

void AtlasLibrary::init_level() {
    // One atlas object serves the maps of all levels. Level 3 loads `atlas/atlas_map_3.png`.
    request(textures_level, "map_" + std::to_string(Gamevars.gamelevel));
    request(textures_dino, "dino");
    request(textures_other, "other");
}

// This also waits for an atlas of an earlier screen that was still loading when the others were
// cleared.
bool AtlasLibrary::allReady() const { return std::ranges::all_of(requested, &TextureAtlas::ready); }

void AtlasLibrary::clearAssets() {
    // One that is still loading stays on the list, and goes at the next screen change.
    std::erase_if(requested, [this](TextureAtlas* atlas) {
        if (atlas == &textures_loadpage || !atlas->ready()) return false;
        atlas->dispose();
        return true;
    });
}

void AtlasLibrary::request(TextureAtlas& atlas, const std::string& name, Filtering filtering) {
    const std::string stem = "atlas_" + name;
    atlas.request("atlas/" + stem + ".png", EmbeddedAsset::find(embeddedFrameLists(), stem), filtering);
    // An atlas can still be listed from before, and a second entry would have it disposed of
    // twice.
    if (std::ranges::find(requested, &atlas) == requested.end()) requested.push_back(&atlas);
}
