#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

// A file that is built into the program (see cmake/Embed.cmake).
struct EmbeddedAsset {
    std::string_view name;
    std::string_view bytes;

    static const EmbeddedAsset& find(std::span<const EmbeddedAsset> assets, std::string_view name) {
        for (const EmbeddedAsset& asset : assets) {
            if (asset.name == name) return asset;
        }
        throw std::runtime_error("nothing is built in under the name " + std::string(name));
    }
};
