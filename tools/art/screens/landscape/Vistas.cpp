/*
 * Paints whole landscapes from back to front: sky, mountains, haze, then ground and foliage, each
 * covering the feet of what stands behind it. The valley is split into three stages that share one
 * `ValleyLight`, so an hour changes the colours and the sun while the land keeps its shape. The
 * other scenes run through the same kind of steps with colours of their own. Positions are screen
 * coordinates with y growing downwards, so a larger height in a `Hill` means lower ground. Moving
 * a call changes what hides what.
 */
#include "screens/landscape/Vistas.h"

#include <array>

#include "paint/Filters.h"
#include "screens/Screen.h"
#include "screens/landscape/Foliage.h"

namespace art {
namespace {

// What an hour changes in the valley. `starry` also swaps the rays for stars and gives the sun's
// disc a blue halo, so that it can serve at night.
struct ValleyLight {
    Colour zenith, sky, horizon;
    Vec2 sun;
    Tones cloud, farRock, volcano, farWood, nearWood, meadow;
    bool starry = false;
};

constexpr ValleyLight daylight{.zenith = 0x2488E0,
                               .sky = 0x74CDF4,
                               .horizon = 0xFFF4C8,
                               .sun = {110, 120},
                               .cloud = {0xFFFFFF, 0xBCDDF6},
                               .farRock = {0x9CBCE6, 0x7F9CD8},
                               .volcano = {0x9A86B8, 0x6C5E9E},
                               .farWood = {0x7CCBA4, 0x4FA898},
                               .nearWood = {0x5FBE54, 0x24804E},
                               .meadow = {0xB4E05A, 0x4FA83A}};
// The sun stands at 215 here against 120 by day, which is lower, and nearer the horizon at 290.
constexpr ValleyLight dusk{.zenith = 0x43307E,
                           .sky = 0xE2607A,
                           .horizon = 0xFFD070,
                           .sun = {130, 215},
                           .cloud = {0xFFC08E, 0xB85884},
                           .farRock = {0xCC6E8C, 0xA2558A},
                           .volcano = {0x8A4A7E, 0x55306C},
                           .farWood = {0x86608A, 0x5A4A7E},
                           .nearWood = {0x4E7458, 0x28404E},
                           .meadow = {0xB0AC4E, 0x3C6A3E}};

constexpr ValleyLight dawn{.zenith = 0x1E78D8,
                           .sky = 0x6CD0EC,
                           .horizon = 0xFFD45E,
                           .sun = {120, 200},
                           .cloud = {0xFFF8DC, 0xF4B8A8},
                           .farRock = {0xC0A4D0, 0x9488CC},
                           .volcano = {0xA8709C, 0x64489A},
                           .farWood = {0xA4C878, 0x4C9888},
                           .nearWood = {0x6CBC40, 0x1C6C50},
                           .meadow = {0xD8E450, 0x48A038}};
constexpr ValleyLight night{.zenith = 0x121240,
                            .sky = 0x2C3488,
                            .horizon = 0x6A74C4,
                            .sun = {95, 150},
                            .cloud = {0x7C84C8, 0x3C4490},
                            .farRock = {0x5058A8, 0x3C4290},
                            .volcano = {0x484890, 0x2C2C68},
                            .farWood = {0x40689C, 0x304C84},
                            .nearWood = {0x2C6878, 0x183454},
                            .meadow = {0x4C8C88, 0x1C4050},
                            .starry = true};
// In the order of `Hour`.
constexpr std::array valleyLights{dawn, daylight, dusk, night};

void paintValleySky(Canvas& canvas, const ValleyLight& light) {
    paintSky(canvas, light.zenith, light.sky, light.horizon, 290);
    if (light.starry) {
        // The stars end at 230, above the horizon, and go on before the clouds so that the clouds
        // hide them.
        paintMotes(canvas, {0, 0, 768, 230}, 90, 1.3, 0xC8D8FF);
    } else {
        paintRays(canvas, light.sun, 760, Colour(0xFFF6C8).alpha(0.24));
    }
    paintSun(canvas, light.sun, 28, light.starry ? 0x6A88C8 : 0xFFD878);
    // The two wide clouds sit low and the two small ones high. Different seeds keep their outlines
    // from matching.
    paintCloud(canvas, {670, 215}, 330, light.cloud, 4);
    paintCloud(canvas, {265, 200}, 190, light.cloud, 2);
    paintCloud(canvas, {40, 74}, 130, light.cloud, 7);
    paintCloud(canvas, {690, 62}, 120, light.cloud, 5);
}

void paintValleyMountains(Canvas& canvas, const ValleyLight& light, Mount volcano) {
    // Naming `Mount` once lets the list find its element type; the bare braces after it are then
    // converted. Without that first name the loop would not compile.
    for (const Mount mount :
         {Mount{{215, 205}, 130, 120}, {{20, 190}, 150, 140}, {{610, 190}, 150, 140}, {{750, 170}, 150, 160}}) {
        paintPeak(canvas, mount, light.farRock);
    }
    // The smoke mixes cloud and rock colours, so it follows the hour without a palette entry of
    // its own.
    const Tones smoke{mix(light.cloud.lit, light.volcano.lit, 0.3), mix(light.cloud.shade, light.volcano.lit, 0.7)};
    // The plume starts 2 below the summit and is painted before the volcano, which hides its root.
    // Its drift and size follow the half width: at 200 it ends 136 to the right and about 140 up,
    // with a radius of 42.
    paintSmoke(canvas, volcano.summit + Vec2{0, 2}, volcano.summit + Vec2{0.68, -0.7} * volcano.halfWidth,
               volcano.halfWidth * 0.21, smoke);
    paintVolcano(canvas, volcano, light.volcano);
    // The haze runs from 230 to 380. The far mountains' feet, at 325 and 330, lie inside it, and
    // the woods painted later stand clear in front.
    paintMist(canvas, 305, 75, light.horizon.alpha(0.7));
}

void paintValleyFloor(Canvas& canvas, const ValleyLight& light) {
    const Hill farWood({268, 288, 304, 300, 282, 270});
    // Palms are set on the skyline before the wood is painted, so the crowns cover their feet. The
    // nearer row repeats this with larger palms and crowns.
    for (const double x : {40, 78, 190, 560, 598, 705})
        paintFarPalm(canvas, {x, farWood.heightAt(x)}, 40, light.farWood.shade);
    farWood.paintAsWood(canvas, 10, light.farWood);
    // Lying between the two woods, this haze pales the far one and leaves the near one at full
    // strength.
    paintMist(canvas, 330, 30, light.horizon.alpha(0.4));
    const Hill nearWood({290, 318, 346, 350, 326, 300});
    for (const double x : {28, 120, 640, 735})
        paintFarPalm(canvas, {x, nearWood.heightAt(x)}, 66, light.nearWood.shade);
    nearWood.paintAsWood(canvas, 16, light.nearWood);

    // This meadow is highest in the middle, where the near wood dips: 328 against 350 there, but
    // 352 against 290 at the left edge. It therefore covers the wood in the middle and leaves it
    // showing at the sides.
    Hill({352, 344, 332, 328, 342, 350}).paint(canvas, light.meadow);
    Hill({376, 372, 392, 404, 388, 380}).paint(canvas, light.meadow);
    paintGrass(canvas, {0, 345, 768, 520}, 170, {lighter(light.meadow.lit, 0.15), darker(light.meadow.shade, 0.12)});
}

}  // namespace

void paintValley(Canvas& canvas, Hour hour, Mount volcano) {
    // The hour's number is the index, so dusk, which is 2, takes the third palette. A new hour
    // needs a palette at the matching place, since this lookup does not check its range.
    const ValleyLight& light = valleyLights[static_cast<std::size_t>(hour)];
    paintValleySky(canvas, light);
    paintValleyMountains(canvas, light, volcano);
    paintValleyFloor(canvas, light);
}

void paintDesert(Canvas& canvas) {
    paintSky(canvas, 0x35A6D8, 0xA6E0DC, 0xFFE09A, 290);
    paintRays(canvas, {250, 120}, 700, Colour(0xFFF8D0).alpha(0.3));
    paintSun(canvas, {250, 120}, 44, 0xFFD060);
    paintCloud(canvas, {560, 100}, 170, {0xFFFBEA, 0xD2E6DC}, 3);
    for (const Mount mount : {Mount{{270, 235}, 70, 80}, {{400, 215}, 44, 100}, {{470, 245}, 60, 70}}) {
        paintMesa(canvas, mount, {0xF2B488, 0xD8947E});
    }
    // The haze goes between the two groups of mesas, so it softens the distant ones and leaves the
    // near ones strong.
    paintMist(canvas, 310, 70, Colour(0xFFE09A).alpha(0.7));
    for (const Mount mount : {Mount{{155, 190}, 36, 150}, {{55, 150}, 110, 190}, {{665, 135}, 135, 210}}) {
        paintMesa(canvas, mount, {0xE88A4A, 0xAE5442});
    }
    // Its crest stays between 300 and 330, above the near mesas' feet at 340 and 345, so the sand
    // hides where they end.
    Hill({325, 312, 322, 300, 318, 330}).paint(canvas, {0xFBD888, 0xD8904C});
    Hill({335, 362, 346, 366, 345, 332}).paint(canvas, {0xFCD47A, 0xD48A42});
    paintLake(canvas, {70, 362, 290, 402}, {0x9CF0E4, 0x2FAEC8}, 0x9CBC4E);
    Hill({440, 424, 405, 392, 402, 420}).paint(canvas, {0xFDD678, 0xE09E48});
}

void paintMagmaValley(Canvas& canvas) {
    paintSky(canvas, 0x2A1030, 0x8E2632, 0xFF8A30, 300);
    paintCloud(canvas, {110, 150}, 300, {0xA8403A, 0x5C1E34}, 6);
    paintCloud(canvas, {690, 190}, 260, {0xC04E38, 0x70243A}, 9);
    for (const Mount mount : {Mount{{150, 190}, 120, 150}, {{640, 200}, 110, 140}})
        paintPeak(canvas, mount, {0xA03C38, 0x782C3A});
    // The plume ends at -20, above the top of the picture, so it seems to drift on out of sight.
    paintSmoke(canvas, {370, 112}, {560, -20}, 70, {0x70404A, 0x3A2034});
    paintVolcano(canvas, {{370, 108}, 270, 230}, {0x663442, 0x3A2036});
    for (const Mount mount : {Mount{{20, 150}, 120, 210}, {{755, 140}, 120, 220}})
        paintPeak(canvas, mount, {0x582C3A, 0x341C30});
    paintMist(canvas, 335, 70, Colour(0xFF7428).alpha(0.6));
    Hill({330, 322, 336, 330, 318, 332}).paint(canvas, {0x74484A, 0x3A2632});
    // The course runs from far to near, starting about the hill's crest and reaching its full
    // width of 230 at the last point. The glow comes after it, so that its light falls on river
    // and banks alike.
    paintRibbon(canvas, {{400, 332}, {330, 352}, {400, 380}, {230, 420}, {60, 560}}, 230, {0xFF9A1E, 0xE0380E},
                0x8E2418);
    canvas.glow({250, 420}, 260, Colour(0xFF3A0A).alpha(0.35));
    paintMotes(canvas, {120, 20, 680, 420}, 60, 2.8, 0xFF9A2A);
}

void paintSnowValley(Canvas& canvas) {
    constexpr Tones snow{0xFFFFFF, 0xB4CEF2};
    paintSky(canvas, 0x3E6CCC, 0x9CC8F4, 0xFFE6EA, 290);
    paintSun(canvas, {190, 130}, 26, 0xC8D8E8);
    paintCloud(canvas, {610, 130}, 260, {0xFFFFFF, 0xC4D6F6}, 11);
    for (const Mount mount : {Mount{{230, 185}, 150, 150}, {{590, 165}, 160, 170}})
        paintPeak(canvas, mount, {0xA8C0EA, 0x90A8E0}, snow);
    for (const Mount mount : {Mount{{410, 75}, 230, 270}, {{50, 120}, 190, 220}, {{745, 115}, 170, 230}}) {
        paintPeak(canvas, mount, {0x8298CE, 0x586CB0}, snow);
    }
    paintMist(canvas, 325, 80, Colour(0xF2F0FF).alpha(0.85));
    // The tree line is not painted itself; it just tells the pines where to stand. The hill
    // painted next runs 4 to 20 below it.
    const Hill treeLine({305, 322, 338, 336, 320, 300});
    paintFarPines(canvas, treeLine, 52, {0xDCEEF8, 0x4E88A4});
    Hill({322, 334, 344, 340, 332, 320}).paint(canvas, {0xF4FAFF, 0x9CBEEA});
    paintLake(canvas, {300, 356, 640, 404}, {0xC6F4FF, 0x5CB8EA}, 0xFFFFFF);
    Hill({372, 386, 412, 428, 420, 396}).paint(canvas, {0xFFFFFF, 0xB8D4F4});
    paintMotes(canvas, screenArea, 110, 3, Colour(0xFFFFFF).alpha(0.3));
}

void paintDarkForest(Canvas& canvas) {
    paintSky(canvas, 0x161440, 0x2E3A7C, 0x4E9CA4, 330);
    paintMotes(canvas, {0, 0, 768, 220}, 50, 1.4, 0xC8D8FF);
    paintSun(canvas, {400, 140}, 58, 0x6AA8C8);
    const Hill far({320, 310, 322, 326, 312, 318}), near({345, 352, 344, 350, 356, 340});
    paintFarTrunks(canvas, far, 11, 11, 0x34528A);
    far.paintAsWood(canvas, 18, {0x3C6E92, 0x2E5480});
    paintMist(canvas, 335, 90, Colour(0x6AC8C4).alpha(0.45));
    paintFarTrunks(canvas, near, 4, 27, 0x1E2654);
    near.paint(canvas, {0x3E7C78, 0x1A2E48});
    paintRibbon(canvas, {{400, 348}, {450, 372}, {340, 420}, {400, 560}}, 300, {0x8C86B0, 0x585486}, 0x24405A);
    // The grass keeps to both sides. At its near end the path is 300 wide about x = 400, so it
    // spans 250 to 550, between the patches that stop at 230 and start at 560.
    paintGrass(canvas, {0, 360, 230, 520}, 40, {0x4E9C8A, 0x1C3C4C});
    paintGrass(canvas, {560, 360, 768, 520}, 41, {0x4E9C8A, 0x1C3C4C});
    for (const double x : {-10, 200, 590, 780}) paintThicket(canvas, {x, -40}, 1.57, 130, {0x2A4A70, 0x141838});
    paintMotes(canvas, {20, 180, 748, 480}, 34, 3, 0xC4FF6A);
}

void paintMenuBackdrop(Canvas& canvas) {
    constexpr Tones leaves{0x4CB04A, 0x14573E}, deepLeaves{0x26805A, 0x0E3834};
    // The distance is out of focus, so that it does not compete with the board before it.
    Canvas distance(screenArea.grown(8), 1);
    paintValley(distance, Hour::dawn, {{690, 185}, 170, 135});
    // The distance was painted 8 beyond the screen, so at the visible edge the blur draws on
    // landscape and not on bare canvas.
    canvas.draw(blurred(distance.picture(), 2));
    // The vignette goes on before the leaves, which keep their own colours.
    paintVignette(canvas, Colour(0x2878A0).alpha(0.6));
    paintVine(canvas, {-10, 60}, {250, -14}, 38, leaves);
    paintVine(canvas, {520, -14}, {780, 90}, 44, leaves);
    // The thickets are rooted at or beyond the edges, with angles in radians that turn them
    // inwards. The two bright ones in the lower corners come last, to lie over the darker growth.
    paintThicket(canvas, {-40, 400}, -0.6, 150, deepLeaves);
    paintThicket(canvas, {808, 410}, -2.5, 150, deepLeaves);
    paintThicket(canvas, {790, -24}, 2.5, 135, leaves);
    paintThicket(canvas, {-20, -30}, 0.7, 120, deepLeaves);
    for (const double x : {150, 300, 470, 620}) paintThicket(canvas, {x, 560}, -1.57, 105, deepLeaves);
    paintThicket(canvas, {-6, 540}, -1.05, 190, leaves);
    paintThicket(canvas, {776, 544}, -2.1, 190, leaves);
}

}  // namespace art
