/*
 * Packs pictures in three passes: each is resampled, trimmed and matched against the tiles so far,
 * then the tiles are laid out at several widths, and last the pixels are copied and each region
 * gets its area. Regions and tiles are separate lists, since several names or several pictures
 * with equal pixels can share one tile; tileOfRegion joins them by index. Origins survive trimming
 * and sharing because each region keeps its own frame.
 */
#include "atlas/Atlas.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "atlas/Skyline.h"

namespace art {
namespace {

// Linear filtering reads past a picture's edge, so each is ringed with this many copies of its outermost pixels.
constexpr int padding = 2;
// smallestLayout tries widths of 4096, 4032, 3968 and so on; a finer step may pack tighter but
// costs more layouts.
constexpr int widthStep = 64;

// One transparent pixel stays all round, which keeps the edge smooth when a sprite is turned or enlarged.
Picture trimmed(const Picture& picture) {
    // With nothing painted the area is empty, and the crop still yields 2 by 2 transparent pixels,
    // so the tile has a size.
    const PixelRect area = paintedArea(picture);
    return cropped(picture, {area.x - 1, area.y - 1, area.width + 2, area.height + 2});
}

// Resampling comes before trimming, so that the one-pixel margin is kept at the final density. A
// picture without pixels is refused first, because resampling divides by its size.
Picture prepared(const NamedPicture& named, double density) {
    if (named.picture.pixels.empty()) throw std::runtime_error("\"" + named.names.front() + "\" has no pixels");
    const Picture picture = named.picture.density == density ? named.picture : resampled(named.picture, density);
    return named.trim == Trim::none || isOpaque(picture) ? picture : trimmed(picture);
}

PixelRect frameOf(const Picture& picture) {
    // Counting in half pixels lets the origin lie on a pixel's centre as well as on its corner.
    const int originX = static_cast<int>(std::lround(picture.origin.x * 2));
    const int originY = static_cast<int>(std::lround(picture.origin.y * 2));
    // Twice the distance from the origin to the farther edge, in whole pixels. For a picture 10
    // wide with its origin at 3, originX is 6, width is 14 and x is (6 - 14) / 2 = -4, so the
    // frame runs from -4 to 10 with 3 in its middle. The halved difference is even, so nothing is
    // lost.
    const int width = std::max(originX, 2 * picture.width - originX);
    const int height = std::max(originY, 2 * picture.height - originY);
    return {(originX - width) / 2, (originY - height) / 2, width, height};
}

// Finds the tile with the picture's pixels, adding one if it is the first of its kind.
std::size_t tileFor(Picture picture, std::vector<Picture>& tiles) {
    // Equal widths and equally many pixels imply equal heights. Origins may differ, as they are
    // kept in the frames.
    const auto same = [&](const Picture& tile) { return tile.width == picture.width && tile.pixels == picture.pixels; };
    const auto index = static_cast<std::size_t>(std::ranges::find_if(tiles, same) - tiles.begin());
    if (index == tiles.size()) tiles.push_back(std::move(picture));
    return index;
}

struct Layout {
    int width = 0, height = 0;
    std::vector<PixelRect> areas;
};

Layout layOut(const std::vector<Picture>& tiles, int width) {
    std::vector<std::size_t> tallestFirst(tiles.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    // Low tiles can then fill the room beside tall ones. The stable sort leaves equal heights in
    // their given order.
    std::ranges::stable_sort(tallestFirst, std::greater{}, [&](std::size_t index) { return tiles[index].height; });

    Skyline skyline(width);
    std::vector<PixelRect> areas(tiles.size());
    for (const std::size_t index : tallestFirst) {
        const Picture& tile = tiles[index];
        const PixelRect place = skyline.place(tile.width + 2 * padding, tile.height + 2 * padding);
        // Stored under the tile's own index, not in the order of placing, and without the padding.
        areas[index] = {place.x + padding, place.y + padding, tile.width, tile.height};
    }
    return {width, std::max(1, skyline.height()), areas};
}

Layout smallestLayout(const std::vector<Picture>& tiles) {
    int widest = 1;
    for (const Picture& tile : tiles) widest = std::max(widest, tile.width + 2 * padding);

    Layout best;
    for (int width = Atlas::largestSide; width >= widest; width -= widthStep) {
        Layout layout = layOut(tiles, width);
        if (layout.height > Atlas::largestSide) continue;
        // A tie keeps the wider layout, which was tried first. Without tiles each layout is one
        // row high, so the narrowest wins: 64 by 1.
        if (best.width == 0 || layout.width * layout.height < best.width * best.height) best = std::move(layout);
    }
    if (best.width > 0) return best;

    // The strip must hold the widest tile even when that exceeds the limit, or Skyline::place
    // would find no room for it.
    const int needed = layOut(tiles, std::max(widest, Atlas::largestSide)).height;
    throw std::runtime_error("the pictures do not fit into " + std::to_string(Atlas::largestSide) +
                             " pixels square: the widest takes " + std::to_string(widest) + " columns, and all take " +
                             std::to_string(needed) + " rows");
}

void copyWithPadding(const Picture& tile, PixelRect area, Picture& image) {
    for (int y = -padding; y < tile.height + padding; ++y) {
        const int row = std::clamp(y, 0, tile.height - 1) * tile.width;
        for (int x = -padding; x < tile.width + padding; ++x) {
            // Clamping makes columns -2 and -1 both read column 0. The writes stay inside the
            // image because layOut reserved the padding round each area.
            image.pixels[(area.y + y) * image.width + area.x + x] = tile.pixels[row + std::clamp(x, 0, tile.width - 1)];
        }
    }
}

void describe(pugi::xml_node node, const Atlas::Region& region) {
    const auto write = [&node](const std::array<const char*, 4>& keys, PixelRect rect) {
        const std::array values{rect.x, rect.y, rect.width, rect.height};
        for (std::size_t i = 0; i < keys.size(); ++i) node.append_attribute(keys[i]) = values[i];
    };
    node.append_attribute("name") = region.name.c_str();
    write({"x", "y", "width", "height"}, region.area);
    // A missing frame therefore means that the origin is in the middle of the area.
    if (region.frame != PixelRect{0, 0, region.area.width, region.area.height}) {
        write({"frameX", "frameY", "frameWidth", "frameHeight"}, region.frame);
    }
}

}  // namespace

Atlas Atlas::pack(const std::vector<NamedPicture>& pictures, double density) {
    Atlas atlas;
    std::vector<Picture> tiles;
    std::vector<std::size_t> tileOfRegion;
    for (const NamedPicture& named : pictures) {
        Picture picture = prepared(named, density);
        // The frame must be taken before the next line moves the picture away. There, resize gives
        // every name just added the same tile.
        for (const std::string& name : named.names) atlas.regions.push_back({name, {}, frameOf(picture)});
        tileOfRegion.resize(atlas.regions.size(), tileFor(std::move(picture), tiles));
    }

    const Layout layout = smallestLayout(tiles);
    atlas.image = blankPicture(layout.width, layout.height, density);
    for (std::size_t i = 0; i < tiles.size(); ++i) copyWithPadding(tiles[i], layout.areas[i], atlas.image);
    for (std::size_t i = 0; i < atlas.regions.size(); ++i) atlas.regions[i].area = layout.areas[tileOfRegion[i]];
    return atlas;
}

std::string Atlas::frameList() const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("atlas");
    root.append_attribute("density") = image.density;
    for (const Region& region : regions) describe(root.append_child("picture"), region);
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

}  // namespace art
