/*
 * Builds a level's finished picture from its file. The layout, climate and scene make a Land, a
 * Stage is dressed with props upon it, and both are then painted on one canvas from the ground up.
 * The order of painting matters, as each step covers or tints those before it. A ground patch
 * takes the same terrain steps without a stage or light.
 */
#include "maps/MapPicture.h"

#include "data/Levels.h"
#include "maps/Cliffs.h"
#include "maps/Dressing.h"
#include "maps/Ground.h"
#include "maps/Light.h"
#include "maps/Roads.h"
#include "maps/Waters.h"

namespace art::maps {
namespace {

constexpr double groundGlowStrength = 0.3, haloStrength = 0.12;
constexpr Box field{0, 0, 768, 512};
constexpr double tileSize = LevelFile::tileSize;

// The file's points are the tiles' top left corners, already in pixels.
Vec2 middleOf(Point tile) { return {tile.x + tileSize / 2, tile.y + tileSize / 2}; }

// Notes where a road to or from a point off the field crosses its edge, unless another path crosses there too.
void addCrossing(std::vector<Waypoint>& crossings, Vec2 outside, Vec2 direction) {
    // A path that starts at (-32, 224) and heads right crosses at (0, 224) with heading (1, 0).
    // The direction must not be zero.
    const Vec2 place{std::clamp(outside.x, field.left, field.right), std::clamp(outside.y, field.top, field.bottom)};
    if (std::ranges::find(crossings, place, &Waypoint::at) != crossings.end()) return;
    crossings.push_back({place, direction / length(direction)});
}

Layout layoutOf(const LevelFile& file) {
    Layout layout{.area = field};
    for (const auto& tiles : file.paths) {
        if (tiles.empty()) continue;
        std::vector<Vec2>& path = layout.paths.emplace_back();
        std::ranges::transform(tiles, std::back_inserter(path), middleOf);
        // Headings follow the walkers, inwards at an entrance and outwards at a gate, and come
        // from the neighbouring tile, so a path needs at least two.
        addCrossing(layout.entrances, path.front(), path[1] - path.front());
        addCrossing(layout.gates, path.back(), path.back() - path[path.size() - 2]);
    }
    std::ranges::transform(file.slots, std::back_inserter(layout.slots), middleOf);
    return layout;
}

void paintTerrain(Canvas& canvas, const Land& land) {
    paintGround(canvas, land);
    paintRoads(canvas, land);
    paintCliffs(canvas, land);
    paintWaters(canvas, land);
    paintBridges(canvas, land);
    strewGround(canvas, land);
}

void dress(Stage& stage, const Land& land, const Scene& scene) {
    constexpr double landmarkReach = 60;
    buildVillages(stage, land);
    for (const auto& [prop, near] : scene.landmarks) stage.feature(stage.cast(prop), near * tileSize, landmarkReach);
    markEntrances(stage, land);
    plantWilds(stage, land);
}

}  // namespace

Picture mapPicture(int level, const LevelFile& file) {
    const Scene scene = sceneOf(level);
    // Steps of 100 keep the seed offsets used for noise, such as 62 for motes, from running into
    // the next level's.
    const Land land(layoutOf(file), climateOf(worldOf(level)), scene, level * 100);
    Stage stage(land);
    dress(stage, land, scene);

    Canvas canvas(field);
    paintTerrain(canvas, land);
    stage.paintShadows(canvas);
    stage.paintLights(canvas, groundGlowStrength);
    stage.paintProps(canvas);
    paintDaylight(canvas, land, scene.daylight);
    // Painted after the daylight, so that its tint does not dull them.
    paintArrows(canvas, land);
    stage.paintLights(canvas, haloStrength);
    paintAir(canvas, land);
    return canvas.picture().shifted(-field.centre());
}

Picture groundPatch(int world, Box area, const std::vector<Vec2>& road) {
    Canvas canvas(area);
    paintTerrain(canvas, Land({.area = area, .paths = {road}}, climateOf(world), {}, world));
    return canvas.picture();
}

}  // namespace art::maps
