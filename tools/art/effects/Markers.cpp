// A marker is drawn over dinosaurs of every size, often several at once, so each keeps to a place of its own and leaves
// the middle open.
#include "buildings/Kit.h"
#include "effects/Effects.h"
#include "effects/Strokes.h"
#include "model/Render.h"
#include "people/Gear.h"

namespace art {
namespace {

// Grows from nothing and dwindles again over a life from 0 to 1.
double swell(double age) { return std::sqrt(std::sin(age * fullTurn / 2)); }

void poison(Canvas& canvas, Frame frame) {
    for (int place = 0; place < 5; ++place) {
        const double age = frame.phase(0.1 + place * 0.4);
        const Vec2 centre{(place - 2) * 5.0 + 1.5 * frame.wave(place * 0.3), -9 - age * 22};
        strokes::bubble(canvas, centre, (place % 2 == 0 ? 3.3 : 2.6) * swell(age),
                        place % 2 == 0 ? gear::venomColour : gear::acidColour);
    }
}

void dizzyStars(Canvas& canvas, Frame frame) { strokes::circlingStars(canvas, {0, 3}, 12, 3, frame); }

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

void roots(Canvas& canvas, Frame frame) {
    Model model;
    for (int place = 0; place < 4; ++place) {
        const double x = (place - 1.5) * 9.5, inwards = x < 0 ? 1 : -1;
        const bool outer = std::abs(x) > 10;
        const Vec3 foot{x, 0, outer ? 2.0 : 8.0};
        kit::tendril(
            model,
            at(foot).stretched({inwards, 1, 1}).pitched(14 + 6 * frame.wave(place * 0.3)).scaled(outer ? 0.74 : 0.55),
            1 + 0.08 * frame.wave(0.25));
        model.newSolid();
        model.rock(foot + Vec3{0, 0.5, 1.5}, {5, 2.8, 3.6}, place, 0x7A5232);
    }
    canvas.draw(render(model, {.ink = 0.8, .grounded = true}));
}

void stink(Canvas& canvas, Frame frame) {
    for (int wisp = 0; wisp < 3; ++wisp) {
        const double age = frame.phase(0.12 + wisp / 3.0), size = 3.4 * swell(age);
        const Vec2 centre{(wisp - 1) * (12 + age * 4), -10 - age * 18 - (wisp == 1 ? 8 : 0)};
        canvas.layer(0.85, [&] {
            strokes::cloud(
                canvas, {{centre + Vec2{-size, 1}, size * 0.75}, {centre + Vec2{size, 1}, size * 0.7}, {centre, size}},
                0xC9D25A, 0x96A03A, 0x4A4A1E);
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

// A place on the net, which lies over a dome: `across` runs from -1 to 1, and `down` from the top to the hem at 1.
Vec2 onNet(double across, double down, Vec2 size) {
    const double spread = std::sin(down * fullTurn / 4), sideways = across * fullTurn / 4;
    return {size.x * spread * std::sin(sideways),
            -size.y * std::cos(down * fullTurn / 4) + size.x * 0.36 * spread * std::cos(sideways)};
}

Path netCords(Vec2 size) {
    Path cords;
    for (int cord = -6; cord <= 6; ++cord)
        for (const double slant : {-1, 1}) {
            std::vector<Vec2> points;
            for (int step = 0; step <= 24; ++step) {
                const double down = step / 24.0, across = cord * 0.42 + slant * (1 - down) * 0.9;
                if (std::abs(across) <= 1) points.push_back(onNet(across, down, size));
            }
            if (points.size() > 1) cords += Path::line(points);
        }
    for (const double edge : {-1, 1})
        cords += Path::curve({onNet(edge, 0, size), onNet(edge, 0.25, size), onNet(edge, 0.5, size),
                              onNet(edge, 0.75, size), onNet(edge, 1, size)});
    return cords + Path::curve({onNet(-1, 1, size), onNet(-0.6, 1, size), onNet(0, 1, size), onNet(0.6, 1, size),
                                onNet(1, 1, size)});
}

// It drops wide open, lands flattened, and settles.
void net(Canvas& canvas, Frame frame) {
    const Vec2 size{frame.key({31, 28, 24}), frame.key({20, 29, 35})};
    canvas.placed({{0, frame.key({-34, -4, -1})}}, [&] {
        const Path cords = netCords(size);
        canvas.stroke(cords, 0x4A2A14, 2);
        canvas.stroke(cords, 0xF7DC9A, 1);
        for (int weight = 0; weight < 5; ++weight)
            strokes::pebble(canvas, onNet((weight - 2) * 0.44, 1, size), 2.9, 0xB4B9C4, weight);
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
                              {"effect_ice_", {1, 3, 4, 5}, {0, -15}, area, ice},
                              {"effect_wild_root_", {1, 3, 5, 6}, {0, -30}, area, roots},
                              {"effect_stink_", {1, 3, 5, 6}, {0, -15}, area, stink},
                              {"effect_net_", {1, 2, 3}, {0, -15}, area, net},
                              {"effect_hypnotize_", {1, 3, 4, 6}, {0, -20}, area, headKnock},
                          });
}

}  // namespace art
