/*
 * Paints the two pictures for the end of a level, a feast and a raid. Both move the origin to the
 * middle of the box's foot, so heights are negative, and then work from back to front: `landscape`
 * fills the sky and ground in the scene's own daylight, and `stand` sets models on it, the far
 * ones higher up. All positions are fixed numbers made for one size of box, which is not scaled to
 * fit.
 */
#include "interface/EndScenes.h"

#include <numbers>

#include "base/Random.h"
#include "dinos/Dinosaur.h"
#include "people/Stances.h"
#include "scenery/Plants.h"
#include "scenery/Trees.h"
#include "scenery/Village.h"
#include "widgets/Signs.h"

namespace art {
namespace {

constexpr double eyeLevelPitch = 12;

struct Daylight {
    Colour zenith, horizon, hills, grass;
};

// Everything here is placed from the middle of the box's foot.
void stand(Canvas& canvas, const Model& model, Vec2 at, double scale, double yaw = 0) {
    const View view{.yaw = yaw, .pitch = eyeLevelPitch, .scale = scale, .grounded = true, .groundShadow = 0.25};
    canvas.draw(render(model, view), {at});
}

void landscape(Canvas& canvas, const Daylight& light) {
    constexpr int rays = 14;
    constexpr Vec2 sun{0, -55};
    canvas.cover(Paint::vertical(-160, -50, light.zenith, light.horizon));
    // The rays are 0.2 radians wide and start every 2 pi / 14 = 0.45, so the gaps between them are
    // a little wider than the rays.
    for (int ray = 0; ray < rays; ++ray) {
        const double angle = 2 * std::numbers::pi * ray / rays;
        canvas.fill(Path::polygon({sun, sun + polar(260, angle), sun + polar(260, angle + 0.2)}),
                    Paint::radial(sun, 190, lighter(light.horizon, 0.7).alpha(0.55), light.horizon.alpha(0)));
    }
    const auto ridge = [](double height, double roughness, int seed) {
        return Path::rect({-240, -height, 240, 60}).wobbled(roughness, 60, seed);
    };
    // Three ridges from far to near, each lower and smoother than the last. The farthest is mixed
    // with the horizon's colour, which makes it look hazy.
    canvas.fill(ridge(72, 22, 3), mix(light.hills, light.horizon, 0.45));
    canvas.fill(ridge(58, 12, 8), light.hills);
    canvas.inked(ridge(42, 4, 5), Paint::vertical(-46, 0, lighter(light.grass, 0.25), darker(light.grass, 0.12)), 0.8,
                 darker(light.grass, 0.4));
}

void confetti(Canvas& canvas) {
    // The fixed seed gives the same confetti on every run. Twelve signs at steps of 26 spread
    // evenly from -143 to 143, and only their height, size and tilt are random.
    Random random(4);
    for (int i = 0; i < 12; ++i) {
        const Vec2 at{-143 + i * 26.0, random.between(-128, -92)};
        const double size = random.between(8, 14);
        drawSign(canvas, i % 3 == 0 ? Sign::berry : Sign::star, at, size, random.between(-0.6, 0.6));
    }
}

}  // namespace

void paintFeast(Canvas& canvas, Box box) {
    canvas.placed({box.at(0.5, 1)}, [&] {
        landscape(canvas, {.zenith = 0x4DB8F0, .horizon = 0xFFF3B0, .hills = 0x5BB88A, .grass = 0x7CC43E});
        stand(canvas, scenery::palm(2), {-142, -36}, 1.25);
        stand(canvas, scenery::hut(), {132, -36}, 1.2);
        confetti(canvas);
        stand(canvas, scenery::berryHoard(1), {0, -24}, 1.7);
        stand(canvas, person(looks::elder, stances::waving()), {112, -13}, 2.1, -125);
        stand(canvas, person(looks::child, stances::cheering()), {-114, -14}, 1.7, -60);
        stand(canvas, person(looks::hunter, stances::cheering(gear::club())), {-62, -12}, 2.4, -70);
        stand(canvas, person(looks::huntress, stances::cheering()), {60, -12}, 2.4, -110);
    });
}

void paintRaid(Canvas& canvas, Box box) {
    canvas.placed({box.at(0.5, 1)}, [&] {
        landscape(canvas, {.zenith = 0x4A2F7A, .horizon = 0xFF9A5A, .hills = 0x6A4A80, .grass = 0x6A9440});
        stand(canvas, scenery::hut(), {-112, -38}, 1.1);
        const DinoPose roar{.jaw = 0.9, .headLift = 4, .rear = -6, .expression = Expression::fierce};
        // This figure comes as a finished picture of a given size, so it is drawn directly instead
        // of through `stand`. The basket follows it and stands in front.
        canvas.draw(dinosaurFigure(SpeciesKey::motherrex, {205, 132}, roar), {{74, -8}});
        stand(canvas, scenery::berryBasket(1), {-6, -10}, 1.7);
        for (const Vec2 at : {Vec2{-30, -9}, Vec2{20, -8}, Vec2{-22, -52}, Vec2{-4, -46}}) {
            // The berry's x doubles as its turn, simply to tilt each one differently.
            drawSign(canvas, Sign::berry, at, 13, at.x);
        }
        // The two runners are half a stride apart, so that they do not move in step.
        stand(canvas, person(looks::huntress, stances::running(0.7)), {-116, -12}, 1.9, -140);
        stand(canvas, person(looks::hunter, stances::running(0.2)), {-66, -9}, 2.1, -140);
    });
}

}  // namespace art
