// A marker is drawn over dinosaurs of every size, often several at once, so each keeps to a place of its own and leaves
// the middle open.
#include "buildings/Kit.h"
#include "effect_dinoskill/MarkerHeights.h"
#include "effects/Effects.h"
#include "model/Render.h"
#include "motifs/Strokes.h"
#include "people/Gear.h"

namespace art {
namespace {

// Grows from nothing and dwindles again over a life from 0 to 1.
double swell(double age) { return std::sqrt(std::sin(age * fullTurn / 2)); }

void poison(Canvas& canvas, Frame frame) {
    for (int place = 0; place < 5; ++place) {
        const double age = frame.phase(0.1 + place * 0.4);
        const Vec2 centre{(place - 2) * 5.6 + 1.5 * frame.wave(place * 0.3), -12 - age * 24};
        strokes::bubble(canvas, centre, (place % 2 == 0 ? 3.8 : 2.9) * swell(age),
                        place % 2 == 0 ? gear::venomColour : gear::acidColour);
    }
}

void dizzyStars(Canvas& canvas, Frame frame) { strokes::circlingStars(canvas, {0, 0}, 12, 3, frame); }

void snowflake(Canvas& canvas, Vec2 centre, double radius, double turn) {
    Path arms;
    for (int arm = 0; arm < 3; ++arm)
        arms += Path::line({{-radius, 0}, {radius, 0}}).rotated(turn + fullTurn * arm / 6).moved(centre);
    canvas.stroke(arms, 0x1F6FBF, 2.1);
    canvas.stroke(arms, 0xFFFFFF, 1);
}

void ice(Canvas& canvas, Frame frame) {
    canvas.soft(Path::ellipse({0, -1}, 17, 7), Colour(0x9FE6FF).alpha(0.55), 2);
    const Material frost = Material(0x4DB8F5).faded(0xE6FBFF, {}, {0, 11, 0}).glowing(0.35).inked(0.7);
    Model model;
    for (int shard = -3; shard <= 3; ++shard) {
        const double height = 6.5 + std::abs(shard) * 1.5 + (shard % 2 == 0 ? 3 : 0);
        kit::crystal(model, at(around(12, kit::front + shard * 27)).pitched(shard * -9).yawed(shard * 20), height, 2.6,
                     frost);
    }
    canvas.draw(render(model, {.ink = 0.7}), {{0, -1}});
    for (int flake = 0; flake < 3; ++flake) {
        const double age = frame.phase(0.12 + flake / 3.0);
        snowflake(canvas, {(flake - 1) * 11.0, -31 + age * 17}, 3 * swell(age), age);
    }
}

// Flyers are rooted too, so no soil is shown. The roots stay at the feet, a pair of hooked shoots round each one and
// a thin runner in front, so the body above them shows however many stand rooted in a row.
void roots(Canvas& canvas, Frame frame) {
    const Material runner = Material(kit::timber).glowing(0.25).inked(0.8);
    const Material shoot = Material(0xB87C40).faded(0x8FD83C, {0, 3, 0}, {0, 11, 0}).glowing(0.25).inked(0.8);
    Model model;
    for (const double side : {-1, 1}) {
        // The outer shoot hooks in over the foot and the inner one out, so they grip it from both sides.
        for (const auto& [across, height, hook] : {std::tuple{17.0, 12.5, -1.0}, {6.0, 9.0, 1.0}}) {
            const double x = side * across, bend = side * hook, sway = frame.wave(side * 0.2 + across * 0.03);
            model.newSolid();
            model.curve({{{x, 0, 2}, 1.35},
                         {{x - bend * 0.8, height * 0.5, 2}, 1.05},
                         {{x + bend * (1.2 + 0.6 * sway), height, 2}, 0.75},
                         {{x + bend * (3.2 + 0.9 * sway), height * 0.92, 2}, 0.5},
                         {{x + bend * (3.8 + 0.9 * sway), height * 0.72, 2}, 0.25}},
                        shoot);
        }
        // A runner ties the pair together along the ground, leaving the middle open.
        const double writhe = side * frame.wave(0.25);
        model.newSolid();
        model.curve({{{side * 18, 0.5, 3}, 1.1},
                     {{side * 13, 1.5 + 0.7 * writhe, 6}, 0.9},
                     {{side * 8, 0.5, 6}, 0.7},
                     {{side * 3.5, 1.5 + 0.7 * writhe, 4}, 0.3}},
                    runner);
    }
    canvas.draw(render(model, {.ink = 0.8}), {{0, -2}});
}

// A thin whiff that rises at the flanks and over the head, so the body shows through it.
void stink(Canvas& canvas, Frame frame) {
    for (int wisp = 0; wisp < 3; ++wisp) {
        const double age = frame.phase(0.12 + wisp / 3.0), size = 2.9 * swell(age);
        const Vec2 centre{(wisp - 1) * (14 + age * 4), -12 - age * 16 - (wisp == 1 ? 10 : 0)};
        canvas.layer(0.55, [&] {
            strokes::cloud(
                canvas, {{centre + Vec2{-size, 1}, size * 0.75}, {centre + Vec2{size, 1}, size * 0.7}, {centre, size}},
                0xE4E87A, 0xB4B44A, 0x6E6030);
        });
    }
    // A split shield says what the stink does.
    canvas.placed({{0, -9 + 0.7 * frame.wave()}}, [&] {
        const std::vector<Vec2> crack{{0, -5}, {-1.2, -1.6}, {1.1, 0.8}, {0, 5.6}};
        for (const double side : {-1, 1}) {
            std::vector<Vec2> half = crack;
            half.insert(half.end(), {{side * 3.4, 2.8}, {side * 4.4, -0.5}, {side * 4.4, -3.8}});
            canvas.shaded(Path::polygon(half).rotated(side * 0.16).moved({side * 1.1, 0}), 0xC3C9D6, 1, 0.8);
        }
    });
}

// A place on the net, which is draped over a heap of the given half-width and height. Both coordinates run from -1
// to 1.
Vec2 onNet(Vec2 place, Vec2 size) {
    const double down = (place.y + 1) / 2, width = 0.5 + 0.5 * std::sqrt(down) + 0.06 * std::sin(down * 9);
    const double across = std::sin(place.x * 1.25) / std::sin(1.25);
    const double top = -size.y * (1 - 0.24 * across * across),
                 hem = 5 - 6 * across * across - 2.2 * std::abs(std::sin(place.x * fullTurn));
    return {size.x * width * across, std::lerp(top, hem, down)};
}

Path netCords(Vec2 size) {
    Path cords = Path::rect({-1, -1, 1, 1});
    for (int cord = -3; cord <= 3; ++cord) {
        const double shift = cord * 0.5;
        const Path diagonal = Path::line({{std::max(shift, 0.0) - 1, -std::min(shift, 0.0) - 1},
                                          {std::min(shift, 0.0) + 1, 1 - std::max(shift, 0.0)}});
        cords += diagonal + diagonal.mirrored();
    }
    return cords.subdivided(0.04).warped([size](Vec2 place) { return onNet(place, size); });
}

// It drops wide open, lands flattened, and settles.
void net(Canvas& canvas, Frame frame) {
    const Vec2 size{frame.key({32, 29, 25}), frame.key({20, 29, 35})};
    canvas.placed({{0, frame.key({-34, -3, 0})}}, [&] {
        const Path cords = netCords(size);
        canvas.stroke(cords, 0x4A2A14, 1.9);
        canvas.stroke(cords, 0xF7DC9A, 0.95);
        for (int weight = 0; weight < 5; ++weight)
            strokes::pebble(canvas, onNet({(weight - 2) * 0.5, 1}, size), 2.9, kit::granite, weight);
    });
}

void headKnock(Canvas& canvas, Frame frame) {
    constexpr Vec2 overhead{0, -40};
    std::vector<Vec2> coil;
    for (int step = 0; step <= 30; ++step) {
        const Vec2 point = polar(0.6 + step * 0.3, step * 0.46 - fullTurn * frame.phase());
        coil.push_back(overhead + Vec2{point.x, point.y * 0.8 - 2});
    }
    canvas.inked(Path::taper(coil, {1.4, 2.4, 2.4, 1}), Paint::radial(overhead, 10, 0xFFFFFF, 0xFF7AD9), 0.8, 0x4A1458);
    strokes::circlingStars(canvas, overhead + Vec2{0, 2}, 15, 2, frame);
}

}  // namespace

void addMarkers(Catalogue& catalogue) {
    constexpr Box area{-40, -64, 40, 20};
    addEffects(catalogue, {
                              {"effect_poisonous_", {1, 2, 4, 6}, {0, -22}, area, poison},
                              // Each species says how high these sit, so they are painted round that point.
                              {"effect_dizzy_", {1, 4, 6}, {}, area, dizzyStars},
                              {"effect_ice_", {1, 3, 4, 5}, {0, markerHeights::ice}, area, ice},
                              {"effect_wild_root_", {1, 3, 5, 6}, {0, markerHeights::wildRoot}, area, roots},
                              {"effect_stink_", {1, 3, 5, 6}, {0, markerHeights::rottenSmoke}, area, stink},
                              {"effect_net_", {1, 2, 3}, {0, markerHeights::net}, area, net},
                              {"effect_hypnotize_", {1, 3, 4, 6}, {0, markerHeights::pushBack}, area, headKnock},
                          });
}

}  // namespace art
