/*
 * Cuts the paths into numbered stretches and records, for each slot, the distance to each of them.
 * All of it is done in the constructor; afterwards `seenFrom` answers by a binary search.
 */
#include "campaign/Survey.h"

#include "core/Field.h"
#include "net/Functions.h"
#include "towers/attack/Ground_earthquake.h"

namespace {

constexpr double stoneReach = 125;

}  // namespace

Survey::Survey(const LevelFile& file, std::span<Tower_slot* const> slots) {
    for (const Tower_slot* slot : slots) {
        View& view = views.emplace_back(View{.place = slot->position()});
        for (std::size_t other = 0; other < slots.size(); ++other) {
            // The slot itself is not left out, so it can be among its own neighbours.
            if (slots[other]->distanceToPoint(view.place) <= stoneReach) view.neighbours.push_back(other);
        }
    }
    for (int path = 0; path < mostPaths; ++path) {
        const std::vector<Point>& tiles = file.paths[path];
        for (std::size_t next = 1; next < tiles.size(); ++next) {
            addStretches(Ground_earthquake::middleOf(tiles[next - 1]), Ground_earthquake::middleOf(tiles[next]), path);
        }
    }
    // `seenFrom` relies on this order.
    for (View& view : views) std::ranges::stable_sort(view.sightings, {}, &Sighting::distance);
}

std::span<const Survey::Sighting> Survey::seenFrom(std::size_t slot, double reach) const {
    // The span points into this survey and is valid only as long as it lives.
    const std::vector<Sighting>& all = views[slot].sightings;
    return {all.begin(), std::ranges::upper_bound(all, reach, {}, &Sighting::distance)};
}

void Survey::addStretches(Point from, Point to, int path) {
    // Rounded down, so stretches are at least `stretchLength` long: 80 pixels give two of 40, with
    // middles at a quarter and three quarters.
    const int count = static_cast<int>(Functions.distance(from, to) / stretchLength);
    for (int index = 0; index < count; ++index) {
        const Point middle = from + (to - from) * ((index + 0.5) / count);
        if (!field.contains(middle)) continue;
        for (View& view : views) view.sightings.push_back({Functions.distance(view.place, middle), stretches, path});
        // Raised once for all views, so a number means the same stretch from every slot, and no
        // two paths share one.
        ++stretches;
    }
}
