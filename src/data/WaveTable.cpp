/*
 * Reads a level's waves from its built-in JSON file. of() looks the file up, "level2_3" for level
 * 8, and keeps the parsed table for later calls.
 */
#include "data/WaveTable.h"

#include <nlohmann/json.hpp>

#include "data/Levels.h"
#include "data/ParsedOnce.h"

std::span<const EmbeddedAsset> embeddedWaveTables();

namespace {

Wave readWave(const nlohmann::json& entries) {
    Wave wave;
    for (const auto& entry : entries.get<std::vector<std::vector<int>>>()) {
        // The order is species, frame, path: [3, 40, 2] is species 3 at frame 40 on path 2.
        if (entry.size() != 3) throw std::runtime_error("an entry is not three numbers");
        wave.push_back({.species = entry[0], .frame = entry[1], .path = entry[2]});
    }
    return wave;
}

}  // namespace

WaveTable WaveTable::parse(const EmbeddedAsset& file) {
    try {
        const auto document = nlohmann::json::parse(file.bytes);
        WaveTable table{.countdown = document.at("countdown").get<std::vector<int>>()};
        for (const auto& wave : document.at("waves")) table.waves.push_back(readWave(wave));
        return table;
    } catch (const std::exception& error) {
        // Every failure above, the entry length included, passes through here and so gains the
        // file's name.
        throw std::runtime_error(std::string(file.name) + ".json: " + error.what());
    }
}

const WaveTable& WaveTable::of(int level) {
    return parsedOnce<WaveTable>(EmbeddedAsset::find(embeddedWaveTables(), "level" + levelKey(level)));
}
