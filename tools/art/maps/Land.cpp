/*
 * Turns a layout, a climate and a scene into signed distances in design pixels, below 0 on a
 * feature and above 0 off it. Roads, slots and villages are measured from the layout. Water and
 * highland begin as the scene's sweeps, given in tiles, and are then held back from those three.
 * The methods at the end read the finished land to find cliff faces, the nearest entrance and
 * evenly spaced points along the roads.
 */
#include "maps/Land.h"

#include <algorithm>

#include "data/LevelFile.h"
#include "paint/Noise.h"

namespace art::maps {
namespace {

// Where each search starts, so an empty list still gives a plain large distance: with no slots,
// toSlot returns 1000 - 27 = 973.
constexpr double far = 1000;
// Room beyond the picture for look-ups past its edge, such as downCliff's, which reads up to 36
// above its point.
constexpr double margin = 48;

constexpr double dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// How far along the line from one point to the other its nearest point to `point` lies, from 0 to 1.
double nearestShare(Vec2 point, Vec2 from, Vec2 to) {
    // The floor of 1e-6 keeps a stretch of no length from dividing by zero; its share comes out as
    // 0.
    return std::clamp(dot(point - from, to - from) / std::max(dot(to - from, to - from), 1e-6), 0.0, 1.0);
}

double toMiddleOfRoad(const Layout& layout, Vec2 point) {
    double nearest = far * far;
    for (const auto& path : layout.paths) {
        for (std::size_t i = 1; i < path.size(); ++i) {
            const Vec2 offset = point - mix(path[i - 1], path[i], nearestShare(point, path[i - 1], path[i]));
            nearest = std::min(nearest, dot(offset, offset));
        }
    }
    return std::sqrt(nearest);
}

double toRoad(const Layout& layout, Vec2 point, int seed) {
    // Averaging round the point wears the inner corners round.
    constexpr double wear = 9;
    double sum = 0;
    for (const Vec2 step : {Vec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7, 0.7}, {-0.7, 0.7}, {0.7, -0.7}, {-0.7, -0.7}}) {
        sum += toMiddleOfRoad(layout, point + step * wear);
    }
    // In the middle of a straight road the eight samples average 5.4, so the result there is about
    // -18.6 rather than -24. At the edge they balance out at 24 and give 0, before the noise
    // shifts it.
    return sum / 8 - roadHalfWidth + (fractalNoise(point / 34, seed, 2) - 0.5) * 9;
}

double toSlot(const Layout& layout, Vec2 point) {
    constexpr double radius = 27, flattening = 1.25;
    double nearest = far * far;
    for (const Vec2 slot : layout.slots) {
        const Vec2 offset{point.x - slot.x, (point.y - slot.y) * flattening};
        nearest = std::min(nearest, dot(offset, offset));
    }
    return std::sqrt(nearest) - radius;
}

double toVillage(const Layout& layout, Vec2 point) {
    // Villages that meet grow into one, with no notch in the palisade where they join.
    constexpr double joining = 48;
    double nearest = far;
    for (const Waypoint& gate : layout.gates) {
        const double along = dot(point - gate.at, gate.heading),
                     across = dot(point - gate.at, gate.beside(0, 1) - gate.at);
        const double depth = gate.runsAcross() ? villageDepth : villageDepth * 1.6;
        constexpr double squareness = 3;
        // A squarish oval: reach is 1 on the palisade and 0 at the gate, where the result is
        // -depth. Sideways the figure is only roughly a distance, as 168 across gives (1.5 - 1) *
        // 70 = 35.
        const double reach =
            std::pow(std::abs(along) / depth, squareness) + std::pow(std::abs(across) / villageHalfWidth, squareness);
        nearest = roundedMin(nearest, (std::pow(reach, 1 / squareness) - 1) * depth, joining);
    }
    return nearest;
}

double toSweeps(const std::vector<Sweep>& sweeps, Vec2 point) {
    const Vec2 inTiles = point / LevelFile::tileSize;
    double nearest = far;
    for (const Sweep& sweep : sweeps) {
        for (std::size_t i = 0; i < sweep.size(); ++i) {
            // The last disc is paired with itself, so a sweep of a single disc still makes a round
            // patch.
            const Disc from = sweep[i], to = sweep[std::min(i + 1, sweep.size() - 1)];
            const double share = nearestShare(inTiles, {from.x, from.y}, {to.x, to.y});
            const Vec2 offset = inTiles - mix(Vec2{from.x, from.y}, Vec2{to.x, to.y}, share);
            nearest = std::min(nearest, std::sqrt(dot(offset, offset)) - std::lerp(from.radius, to.radius, share));
        }
    }
    return nearest * LevelFile::tileSize;
}

// Nature draws no straight lines.
Vec2 strayed(Vec2 point, double amount, int seed) {
    const auto drift = [&](int axis) { return fractalNoise(point / 56, seed + axis, 2) - 0.5; };
    return point + Vec2{drift(0), drift(1)} * amount;
}

double toWater(const Land& land, const Scene& scene, Vec2 point) {
    const Vec2 place = strayed(point, 44, land.seed + 10);
    // Pools keep about 12 clear of the roads, but rivers join afterwards and may cross them, which
    // is what calls for bridges. Both keep clear of slots and villages.
    const double pool = roundedMax(toSweeps(scene.pools, place), 12 - land.road(point), 14);
    const double taken = std::min(land.slot(point), land.village(point));
    return roundedMax(std::min(pool, toSweeps(scene.rivers, place)), 9 - taken, 14);
}

double toHighland(const Land& land, const Scene& scene, Vec2 point) {
    const auto room = [&](Vec2 place) { return std::min({land.road(place), land.slot(place), land.village(place)}); };
    // A cliff hangs cliffHeight below the highland's edge, so the spot where its foot would land
    // needs room as well as the top.
    const double nearestUse = std::min(room(point), room(point + Vec2{0, cliffHeight}));
    return roundedMax(toSweeps(scene.highlands, strayed(point, 62, land.seed + 20)), 12 - nearestUse, 20);
}

}  // namespace

// Members are built in the order in which Land.h declares them. Keep layout and seed ahead of the
// fields, and road, slot and village ahead of water and highland, whose functions read them.
Land::Land(Layout plan, Climate weather, const Scene& scene, int chance)
    : layout(std::move(plan)),
      climate(std::move(weather)),
      seed(chance),
      road(layout.area.grown(margin), [&](Vec2 point) { return toRoad(layout, point, seed); }),
      slot(layout.area.grown(margin), [&](Vec2 point) { return toSlot(layout, point); }),
      village(layout.area.grown(margin), [&](Vec2 point) { return toVillage(layout, point); }),
      water(layout.area.grown(margin), [&](Vec2 point) { return toWater(*this, scene, point); }),
      highland(layout.area.grown(margin), [&](Vec2 point) { return toHighland(*this, scene, point); }) {
    climate.liquid = scene.liquid.value_or(climate.liquid);
    climate.trees.insert(climate.trees.end(), scene.trees.begin(), scene.trees.end());
}

std::optional<double> Land::downCliff(Vec2 point) const {
    if (highland(point) < 0 || highland(point) > cliffHeight * 1.5) return std::nullopt;
    for (int drop = 1; drop <= cliffHeight; ++drop) {
        // Looks upwards a pixel at a time for the highland's edge; finding it 9 pixels up gives 9
        // / 36 = 0.25.
        if (highland(point - Vec2{0, 1} * drop) < 0) return drop / cliffHeight;
    }
    return std::nullopt;
}

double Land::toEntrance(Vec2 point) const {
    double nearest = far;
    for (const Waypoint& entrance : layout.entrances) nearest = std::min(nearest, length(point - entrance.at));
    return nearest;
}

std::vector<Waypoint> Land::alongRoads(double spacing) const {
    std::vector<Waypoint> points;
    for (const auto& path : layout.paths) {
        for (std::size_t i = 1; i < path.size(); ++i) {
            const double stretch = length(path[i] - path[i - 1]);
            for (int step = 0; step * spacing < stretch; ++step) {
                const Vec2 heading = (path[i] - path[i - 1]) / stretch,
                           place = path[i - 1] + heading * (step * spacing);
                // Also thins out corners: at a spacing of 32, a stretch of 100 gives points at 0,
                // 32, 64 and 96, and the corner at 100 is dropped for lying within 28.8 of the
                // last.
                const auto isClose = [&](const Waypoint& other) { return length(other.at - place) < spacing * 0.9; };
                if (std::ranges::none_of(points, isClose)) points.push_back({place, heading});
            }
        }
    }
    return points;
}

}  // namespace art::maps
