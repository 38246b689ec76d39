/*
 * Paints an emblem for each skill and hands it, with its tile colour, to the icon tile that is
 * shared with the buttons. The emblems are drawn around the origin and reuse whole signs at a
 * reduced size, adding their own shapes behind or in front. A table indexed by the skill joins
 * colour and painter, so the painters themselves never see the size or whether the tile is lit.
 */
#include "widgets/SkillIcons.h"

#include <array>

#include "widgets/Buttons.h"
#include "widgets/Signs.h"

namespace art {
namespace {

void lightning(Canvas& canvas) {
    // The rectangle closes the gaps under the four circles and gives the cloud a nearly flat base.
    const Path cloud = Path::circle({-10, -10}, 5) + Path::circle({-3, -12}, 6) + Path::circle({5, -12}, 5.5) +
                       Path::circle({11, -9.5}, 4.4) + Path::rect({-10, -11, 11, -5.5});
    canvas.shaded(cloud, 0x8F9CC8, 2, 0.9);
    canvas.glow({0, 4}, 17, Colour(0xFFE97A).alpha(0.8));
    // The bolt is about 25 high here and starts around -10, so it has to follow the cloud in order
    // to strike out of its front.
    drawSign(canvas, Sign::bolt, {0, 1.5}, 26, 0.08);
}

// A casting net, weighted with stones.
void entrapment(Canvas& canvas) {
    constexpr double hem = 10.5;
    const Path dome =
        Path::blob({{0, -13.5}, {9.5, -8}, {13, hem}, {13, hem}, {0, hem + 1}, {-13, hem}, {-13, hem}, {-9.5, -8}});
    Path mesh = dome;
    // Each cord leans 24 to the right over its height of 28, so the row starts far to the left.
    // The mirrored copies cross it and make the diamonds.
    for (const double x : {-27.0, -18.0, -9.0, 0.0, 9.0}) {
        const Path cord = Path::line({{x, -14}, {x + 24, 14}});
        mesh += cord + cord.mirrored();
    }
    canvas.stroke(dome, inkColour, 2.8);
    canvas.clipped(dome, [&] {
        // All cords are inked before the first light stroke. Inking them one by one would cut dark
        // lines across the crossings.
        canvas.stroke(mesh, inkColour, 2.3);
        canvas.stroke(mesh, 0xFFEDB8, 1.2);
    });
    // The hem is drawn again because the mesh has covered the inner half of its line; the weights
    // then sit on top.
    canvas.stroke(dome, 0xFFEDB8, 1.3);
    for (const double x : {-12.0, -4.0, 4.0, 12.0}) canvas.shaded(Path::circle({x, hem + 0.5}, 2.2), 0xC4C0C4, 1, 0.8);
}

void eggnition(Canvas& canvas) {
    canvas.glow({}, 18, Colour(0xFFE0FF).alpha(0.6));
    drawSign(canvas, Sign::egg, {0, -0.4}, 26, 0.18);
    // Each entry is a place and a size. Only the first spells out its type, which the others take
    // from it.
    for (const auto& [at, size] : {std::pair{Vec2{-10.5, -9}, 4.6}, {{11.5, -7}, 3.2}, {{11, 9}, 3.8}}) {
        canvas.inked(Path::star(at, size, size * 0.35, 4), 0xFFF6A8, 0.5);
    }
}

void headKnock(Canvas& canvas) {
    canvas.inked(Path::star({-5, 4}, 12.5, 7, 8), Paint::radial({-5, 4}, 11, 0xFFFFFF, 0xFFD83A), 0.7);
    // The club is built upright with its foot at the origin, then leans about 45 degrees to the
    // left from the lower right corner. Its head, around {0, -22}, lands close to the middle of
    // the tile.
    canvas.placed({.at = {13, 13}, .turn = -0.78}, [&] {
        const Path club = Path::blob({{-1.8, 0},
                                      {-2.2, -9},
                                      {-5.6, -20},
                                      {-4.6, -26.5},
                                      {0, -28.6},
                                      {4.8, -26},
                                      {5.6, -19},
                                      {2.3, -9},
                                      {1.9, 0},
                                      {0, 1.4}});
        for (const Vec2 spike : {Vec2{-9.5, -18}, Vec2{-7.5, -29}, Vec2{1, -33}, Vec2{9, -26}, Vec2{9, -16}}) {
            // The spikes start inside the head and are painted before it, so that the club hides
            // their roots.
            canvas.inked(Path::taper({{0, -22}, spike}, {8, 0.3}), boneColour, 0.8);
        }
        canvas.shaded(club, woodColour, 2, 1);
        for (const double x : {-2.0, 1.4}) {
            canvas.fill(Path::taper({{x, -25 - x}, {x * 0.3, -10}}, {0, 1, 0}), darkWoodColour);
        }
        canvas.shaded(Path::rect({-2.8, -6.5, 2.8, -3}, 1), boneColour, 0.8, 0.7);
    });
    drawSign(canvas, Sign::star, {9, -9.5}, 10, 0.3);
    drawSign(canvas, Sign::star, {-8, 8}, 9, -0.3);
}

// What sets one skill's icon apart from another's.
struct SkillEmblem {
    Colour colour;
    void (*paint)(Canvas&);
};

// In the order of `Skill`.
constexpr std::array<SkillEmblem, 4> emblems{
    {{0x3157C4, lightning}, {0x2F9E4A, entrapment}, {0xA544C4, eggnition}, {0xD8302A, headKnock}}};

}  // namespace

Picture skillIcon(Skill skill, double size, bool lit, double density) {
    // A skill beyond the table throws here, so a new one needs its emblem at the matching place.
    const SkillEmblem& emblem = emblems.at(static_cast<std::size_t>(skill));
    return iconTile(size, emblem.colour, lit, emblem.paint, density);
}

}  // namespace art
