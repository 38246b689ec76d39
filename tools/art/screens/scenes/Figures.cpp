/*
 * Renders figures to pictures in parallel, then draws them one after another, since overlap
 * depends on order. Sorting by foot.y puts lower, nearer figures on top, and equal ones keep their
 * order in the list. Each task writes its own slot of a vector sized beforehand, and the canvas is
 * drawn on by the calling thread alone.
 */
#include "screens/scenes/Figures.h"

#include <algorithm>

#include "base/Parallel.h"
#include "paint/Filters.h"
#include "screens/Screen.h"

namespace art {
namespace {

constexpr double eyePitch = 13;
constexpr double horizonY = 320, clearAirY = 400, thickestHaze = 0.34;

Picture pictureOf(const Figure& figure, Ambience ambience, double density) {
    // The line grows with the figure, but less so, and stays bold in an illustration that is shown small.
    const double ink = std::sqrt(figure.scale * standardDensity / density);
    // The screen as seen from the figure's foot, which is the picture's origin, so that rendering
    // is limited to what can show.
    const Box seen = screenArea.grown(4).moved(-figure.foot);
    const Picture picture = render(figure.model, {.yaw = figure.yaw,
                                                  .pitch = eyePitch,
                                                  .scale = figure.scale,
                                                  .ink = ink,
                                                  .grounded = !figure.airborne,
                                                  .groundShadow = figure.airborne ? 0 : 0.3,
                                                  .density = density,
                                                  .window = View::Window{seen.at(0, 0), seen.at(1, 1)}});
    // Haze is 0 from y 400 down and full from 320 up: at 360 it is 0.34 × 0.5 = 0.17. For a flying
    // figure y says nothing about distance.
    const double distance = figure.airborne ? 0 : smoothStep(clearAirY, horizonY, figure.foot.y);
    return washed(tinted(picture, ambience.tint), ambience.haze, thickestHaze * distance);
}

}  // namespace

void paintFigures(Canvas& canvas, Ambience ambience, std::vector<Figure> figures) {
    std::ranges::stable_sort(figures, {}, [](const Figure& figure) { return figure.foot.y; });
    const double density = canvas.density();
    std::vector<Picture> pictures(figures.size());
    forEachInParallel(static_cast<int>(figures.size()),
                      [&](int index) { pictures[index] = pictureOf(figures[index], ambience, density); });
    for (std::size_t index = 0; index < figures.size(); ++index) canvas.draw(pictures[index], {figures[index].foot});
}

}  // namespace art
