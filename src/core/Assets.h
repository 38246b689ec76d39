#pragma once

#include <vector>

#include "core/Gamevars.h"
#include "platform/TextureAtlas.h"

// The atlases. Apart from the curtain's, only those of the current screen are in memory.
class AtlasLibrary {
public:
    TextureAtlas textures_loadpage, textures_intro, textures_font;
    TextureAtlas textures_menu, textures_story, textures_levelselect, textures_shop, textures_library;
    // In a level: its map, slots and tutorial; the dinosaurs and buildings; and everything else.
    TextureAtlas textures_level, textures_dino, textures_other;
    // Shown at alpha 0, this is the press area of every building.
    const Texture t = Texture::plain("hitbox tower", 64, 64);

    void init_loadpage();
    void init_intro();
    void init_menu();
    void init_story();
    void init_levelselect();
    void init_shop();
    void init_library();
    // The three atlases of `Gamevars.gamelevel`.
    void init_level();
    void init_font();

    // Whether every atlas asked for has arrived.
    bool allReady() const;
    // Releases every atlas but the curtain's.
    void clearAssets();

private:
    void request(TextureAtlas& atlas, const std::string& name, Filtering filtering = Filtering::linear);

    std::vector<TextureAtlas*> requested;
};

inline AtlasLibrary Assets;
