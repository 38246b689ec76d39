/*
 * Reads a level's layout from its built-in XML file into lists of tile corners. of() finds the
 * file by the level's key, "_path2_3" for level 8, and parses it on the first request only.
 */
#include "data/LevelFile.h"

#include <charconv>

#include "data/Levels.h"
#include "data/ParsedOnce.h"
#include "platform/XmlNode.h"

std::span<const EmbeddedAsset> embeddedLevelFiles();

namespace {

double coordinate(XmlNode tile, const char* name, const EmbeddedAsset& file) {
    const std::string_view text = tile.attribute(name).value();
    int value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // Text left over after the number counts as an error, so "64.5" and "64px" are refused instead
    // of being read as 64.
    if (error != std::errc() || end != text.end()) {
        throw std::runtime_error(std::string(file.name) + ".xml: a tile's " + name + " is not a whole number");
    }
    return value;
}

}  // namespace

std::span<const Point> LevelFile::path(int number) const {
    if (number < 1 || number > std::ssize(paths)) return {};
    // The span only views the vector, so it must not outlive this LevelFile.
    return paths[number - 1];
}

LevelFile LevelFile::parse(const EmbeddedAsset& file) {
    const XmlDocument document(file);
    const auto tiles = [&](const char* section) {
        std::vector<Point> points;
        for (const XmlNode tile : document.root().child(section).children("tile")) {
            points.push_back({coordinate(tile, "x", file), coordinate(tile, "y", file)});
        }
        return points;
    };
    return {.paths = {tiles("points"), tiles("points2"), tiles("points3"), tiles("points4")},
            .slots = tiles("slots"),
            .gates = tiles("gates"),
            .earthquakes = tiles("earthquakes")};
}

const LevelFile& LevelFile::of(int level) {
    return parsedOnce<LevelFile>(EmbeddedAsset::find(embeddedLevelFiles(), "_path" + levelKey(level)));
}
