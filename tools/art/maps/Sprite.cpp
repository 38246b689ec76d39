/*
 * Renders props into pictures that can be put down many times. Each picture is tinted towards the
 * ground's colour, and its opaque part is thinned out to a list of points for placement to test.
 */
#include "maps/Sprite.h"

#include "model/Render.h"
#include "paint/Filters.h"

namespace art::maps {
namespace {

// A thin line, and a breath of the ground's colour, keep the scenery quieter than whatever moves over it.
Picture quietPicture(const Model& model, double scale, const Climate& climate) {
    const Picture picture = render(model, {.scale = scale, .ink = 0.8, .grounded = true});
    const Colour air = darker(climate.ground.dark, 0.15);
    return recoloured(picture, [&](Colour colour) {
        // Judged by the brightest channel: from 0.35 up a colour takes 4% of the air, from 0.15
        // down 26%.
        const double darkness = smoothStep(0.35, 0.15, std::max({colour.r, colour.g, colour.b}));
        return mix(colour, air.alpha(colour.a), 0.04 + darkness * 0.22);
    });
}

}  // namespace

// Members are initialised in the order of their declaration, so picture must stay declared before
// bounds, which reads it.
Sprite::Sprite(const Prop& kind, int seed, const Land& land)
    : prop(kind), picture(quietPicture(kind.model(seed), kind.scale, land.climate)), bounds(paintedBounds(picture)) {
    constexpr int step = 6;
    for (int y = 0; y < picture.height; y += step) {
        for (int x = 0; x < picture.width; x += step) {
            if (fromPixel(picture.pixels[y * picture.width + x]).a < 0.5) continue;
            body.push_back((Vec2{x + 0.5, y + 0.5} - picture.origin) / picture.density);
        }
    }
}

std::vector<Sprite> spritesOf(const std::vector<Prop>& props, const Land& land) {
    std::vector<Sprite> sprites;
    sprites.reserve(props.size());
    // The growing size gives each entry its own seed, even where a prop is listed twice.
    for (const Prop& kind : props) sprites.emplace_back(kind, land.seed + std::ssize(sprites), land);
    return sprites;
}

}  // namespace art::maps
