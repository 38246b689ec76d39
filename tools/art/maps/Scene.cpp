/*
 * Lists by hand what sets each level apart: its highlands, water, landmarks, extra trees, liquid
 * and daylight. Each world has a function that builds one scene per stage, and sceneOf picks the
 * right one. Places and radii are in tiles; Land and the map picture turn them into pixels. A
 * field left out keeps its default, in which case the liquid is the climate's own, while the trees
 * named here join the climate's rather than replace them. The shapes are a first sketch, since
 * Land bends their outlines and holds them back from roads, slots and villages.
 */
#include "maps/Scene.h"

#include <array>

#include "data/Levels.h"
#include "scenery/Plants.h"
#include "scenery/Relics.h"
#include "scenery/Trees.h"
#include "scenery/Village.h"
#include "scenery/Wonders.h"

namespace art::maps {
namespace {

using namespace scenery;
using Scenes = std::array<Scene, stagesPerWorld>;

// The whole picture is multiplied by its daylight, so white would change nothing and lower
// channels take colour away. Morning keeps red whole and cuts blue to 234 / 255, about 0.92, for
// warmth; moonlight keeps blue whole and cuts red to about 0.91. Keep these pale, or the map goes
// dark.
constexpr Colour morning = 0xFFFAEA, evening = 0xFFF0E0, dusk = 0xF8ECFA, moonlight = 0xE8F0FF;
// Accents shared between scenes. Ember, foxfire and violet serve both as paint and as the light
// that a prop sheds.
constexpr Colour redOchre = 0xD8502E, ember = 0xFF7030, foxfire = 0x50E8DC, violet = 0xB070F0;

// In a sweep, each disc is x, y and radius, and neighbours are joined by a band that widens or
// narrows between them; separate sweeps stay apart. The first canoe, at (8, 6.4), lies between the
// discs at 7.6 and 8.9, where the pool's radius is about 0.95, so it floats some 0.89 tiles from
// the shore. If a pool is moved, the props afloat on it must move too. Fields must be named in the
// order in which Scene declares them.
Scenes greenMeadow() {
    return {{
        {.highlands = {{{-0.5, 1.1, 1.3}, {1.6, 0.1, 1.1}, {3.4, -0.3, 0.9}}},
         .pools = {{{6.2, 6.7, 0.6}, {7.6, 6.4, 1}, {8.9, 6.2, 0.85}, {9.4, 7.2, 0.5}, {9.2, 8.4, 0.4}}},
         .landmarks = {{prop(canoe()).afloat(), {8, 6.4}},
                       {prop(nest, 0x5FAE9A).sized(1.2), {5.1, 5.8}},
                       {prop(fallenLog, 0x6DB843).sized(1.2), {8.3, 4.5}},
                       {prop(berryBush, 0x3F9A3E).sized(1.3), {10.5, 4.6}}},
         .trees = {prop(palm, 0x56B043)}},
        {.highlands = {{{8, -0.2, 1}, {10, 0.6, 1.3}, {12, 1.2, 1.7}}},
         .pools = {{{0.2, 2, 0.6}, {1.5, 1.7, 0.75}, {2.6, 1.6, 0.45}}},
         .landmarks = {{prop(stoneCircle, mossyStone, redOchre).sized(1.15), {5.7, 6.4}},
                       {prop(menhir, mossyStone, redOchre), {8.2, 7}}},
         .trees = {prop(leafyTree, 0xF49CBC), prop(leafyTree, 0xF8B8CC).sized(0.85)},
         .daylight = morning},
        {.highlands = {{{5.6, -0.1, 0.9}, {7.2, 0.2, 1}, {9.5, -0.1, 1}}},
         .pools = {{{-0.4, 5.4, 0.7}, {1.3, 5.7, 0.9}, {2.4, 6.5, 0.55}}},
         .landmarks = {{prop(caveMouth, mossyStone), {6, 2.2}}, {prop(skeleton), {9.5, 6.6}}},
         .trees = {prop(pine, 0x388C54), prop(pine, 0x2F8060).sized(0.85)}},
        {.highlands = {{{-0.5, 0.2, 1.1}, {1.3, -0.1, 1.05}, {3, -0.5, 1}}, {{9, 0.2, 1}, {12, 0.8, 1.5}}},
         .rivers = {{{1.3, -0.5, 0.3},
                     {1.3, 1.2, 0.33},
                     {1.7, 2.5, 0.36},
                     {0.9, 4.2, 0.4},
                     {1.5, 5.7, 0.7},
                     {2.8, 6.4, 0.65},
                     {4.6, 7.2, 0.4},
                     {5.6, 8.4, 0.4}}},
         .landmarks = {{prop(totem()).sized(1.15), {7.5, 6.9}}, {prop(nest, 0xE08A50), {9.8, 2.9}}},
         .trees = {prop(palm, 0x56B043), prop(cycad, 0x3FA558).sized(1.3)},
         .daylight = morning},
        {.highlands = {{{11.6, -0.3, 1.2}, {11.6, 2, 1.1}, {12.4, 2.8, 1}}},
         .rivers = {{{0.5, -0.5, 0.4},
                     {1.1, 1.6, 0.4},
                     {0.6, 3.4, 0.45},
                     {1.4, 5.3, 0.55},
                     {3.2, 6.8, 0.6},
                     {4.8, 8.3, 0.5}}},
         .landmarks = {{prop(stoneHead, mossyStone, 0x3A2A30).sized(1.2), {7.6, 7.5}},
                       {prop(hornedSkull(), -105).sized(1.2), {9.8, 6.2}}},
         .trees = {prop(leafyTree, 0xF0982C), prop(leafyTree, 0xE4602E), prop(leafyTree, 0xECC034).sized(0.85)},
         .daylight = evening},
    }};
}

// A prop made from a finished model, such as a horned skull, looks the same for any seed, and its
// second argument is a yaw. One made from a function, such as a palm, varies with the seed, and
// its further arguments go to that function. The second and third scenes swap the climate's liquid
// for tar. The last has neither pools nor rivers, so its water distance stays huge and no bridges
// are built.
Scenes ancientDesert() {
    return {{
        {.highlands = {{{8.6, 0.3, 1.1}, {10.2, 1.4, 1.5}, {12.3, 1.6, 1.6}}, {{-0.3, 0.9, 1.2}, {1.3, 0.1, 1}}},
         .pools = {{{3.6, 6.6, 0.55}, {4.7, 6.6, 0.85}, {5.5, 7.3, 0.5}}},
         .landmarks = {{prop(stepPyramid, sandstone), {9.7, 2.1}},
                       {prop(hornedSkull(), -78), {6.6, 1.4}},
                       {prop(palm, 0x56B043).sized(1.1), {2.8, 6.8}},
                       {prop(palm, 0x6CB840), {4.6, 5.7}}}},
        {.highlands = {{{10.9, 0.2, 0.8}, {12.4, 1, 1.2}}, {{2, -0.8, 1}, {8, -0.8, 1}}},
         .pools = {{{4.6, 7.3, 0.55}, {5.6, 7.7, 0.6}}},
         .landmarks = {{prop(skeleton), {8.4, 7.5}},
                       {prop(ammonite, sandstone), {5.5, 4.6}},
                       {prop(hornedSkull(), -78), {3.5, 2.7}}},
         .liquid = tar,
         .daylight = morning},
        {.highlands = {{{2.8, -0.1, 0.9}, {4.4, -0.1, 0.9}}, {{10.6, 0, 1}, {12.3, 0.9, 1.4}}},
         .pools = {{{6.5, 6.9, 0.6}, {7.9, 7.1, 0.75}, {9.3, 6.6, 0.5}}},
         .landmarks = {{prop(rockArch, sandstone), {9.9, 2.6}},
                       {prop(ribcage).afloat(), {7.8, 7.2}},
                       {prop(skull(), -30), {1, 5.2}}},
         .liquid = tar},
        {.highlands = {{{-0.5, 0.9, 1.2}, {2.4, 0.1, 1.1}, {5, -0.1, 1.1}, {8, 0, 1.1}, {12, 0.5, 1.3}}},
         .pools = {{{5.4, -0.5, 0.25}, {5.1, 0.6, 0.28}, {5.1, 1.6, 0.3}, {5, 2.2, 0.65}, {5.9, 2.3, 0.45}}},
         .landmarks = {{prop(stoneHead, sandstone, 0x3A2A30), {4.7, 7.4}},
                       {prop(stoneHead, sandstone, 0x3A2A30).sized(0.75), {5.9, 7.2}},
                       {prop(ammonite, sandstone).sized(1.2), {9.8, 6.9}},
                       {prop(palm, 0x56B043), {6.5, 2.9}},
                       {prop(palm, 0x6CB840), {4.1, 1.9}}},
         .trees = {prop(palm, 0x6CB840)},
         .daylight = morning},
        {.highlands = {{{7, -0.7, 0.9}, {10.9, -0.3, 0.9}, {12, 1.6, 1.1}},
                       {{3.5, -0.7, 0.9}, {0, -0.3, 0.9}, {-0.4, 2, 0.9}}},
         .landmarks = {{prop(nest, 0xD8502E).sized(1.4), {4.6, 7.1}},
                       {prop(menhir, sandstone, redOchre), {5.5, 2.8}},
                       {prop(ruinedPillars), {9.7, 7.4}},
                       {prop(skull(), -150).sized(1.2), {7, 7.7}}},
         .trees = {prop(deadTree, 0xB08A62)},
         .daylight = evening},
    }};
}

// Rivers and pools that leave the map need their end discs well outside it. The second scene's
// river starts at y = -0.5 with radius 0.3, so its round end stops at -0.2, out of sight, and the
// water seems to flow in from beyond. No scene here names a liquid, so the climate's is used
// throughout. The last scene has no highlands.
Scenes magmaValley() {
    // Shared by the first and last scenes. Prop's modifiers return changed copies, so sizing it
    // for one leaves the other as it was.
    const Prop smokingMountain = prop(volcano, basalt).shining(ember);
    return {{
        {.highlands = {{{-0.4, 1, 1.2}, {1.6, 0, 1}}},
         .pools = {{{-0.4, 6, 0.6}, {1.6, 6.1, 0.7}, {3, 6.3, 0.6}, {4, 8.3, 0.4}},
                   {{12.4, 5.5, 0.4}, {10.4, 5.9, 0.55}, {9.7, 7.2, 0.4}, {9.9, 8.4, 0.35}}},
         .landmarks = {{smokingMountain.sized(1.35), {8.8, 2.3}}}},
        {.highlands = {{{-0.4, 0.7, 1.4}, {1.6, 0.4, 1.3}, {3, 0, 1}}, {{8.4, 0, 1.1}, {12, 0.5, 1.3}}},
         .rivers = {{{1.5, -0.5, 0.3},
                     {1.3, 2, 0.32},
                     {1.3, 3.2, 0.42},
                     {1.7, 4.5, 0.34},
                     {1.1, 6, 0.45},
                     {3, 6.9, 0.45},
                     {5.6, 7.3, 0.6},
                     {7.4, 8.3, 0.5}}},
         .landmarks = {{prop(skeleton), {8.8, 7.2}}, {prop(geyser), {9, 2.8}}}},
        {.highlands = {{{11, 0.6, 0.8}, {12.2, 2.2, 1.2}}},
         .pools = {{{0.2, -0.4, 0.5}, {0.9, 1.8, 0.65}, {0.3, 3.5, 0.4}, {-0.2, 5, 0.5}},
                   {{4.5, 8.1, 0.6}, {7, 7.9, 0.6}, {9, 8.2, 0.6}},
                   {{5.6, 0.2, 0.5}, {6.2, 1.2, 0.5}}},
         .landmarks = {{prop(stoneHead, basalt, 0xFFB030).shining(ember), {6, 4}}, {prop(nest, ember), {10.9, 4.6}}},
         .daylight = dusk},
        {.highlands = {{{3, -0.1, 1}, {6.2, 0, 1}, {9, 0.1, 1}, {12, 0.6, 1.3}}},
         .pools = {{{6.5, -0.5, 0.25}, {6.5, 1.4, 0.28}, {6.5, 2.1, 0.42}},
                   {{-0.4, 5.6, 0.7}, {0.6, 6.6, 0.7}, {1.6, 8, 0.5}},
                   {{8, 8.1, 0.6}, {9.3, 7.1, 0.6}}},
         .landmarks = {{prop(stoneCircle, basalt, 0xFFB030).shining(ember), {4.6, 7.3}}},
         .trees = {prop(crystals, 0xF04858).sized(1.4).shining(ember)}},
        {.pools = {{{-0.4, 1.1, 0.5}, {1.5, 1.1, 0.55}, {2.8, 0.6, 0.5}},
                   {{10.9, 3.7, 0.3}, {11.3, 4.6, 0.6}, {12.4, 4.4, 0.5}},
                   {{3.6, 6.8, 0.45}, {4.9, 7.2, 0.7}, {7, 8, 0.6}, {8.6, 8.1, 0.5}}},
         .landmarks = {{smokingMountain, {11, 2.9}}, {prop(skull(), -35).sized(1.5).afloat(), {4.9, 7.4}}},
         .daylight = evening},
    }};
}

// The spire in the third scene stands in the pool on purpose: it is 0.1 tiles from the middle of a
// disc of radius 0.85, and is marked as afloat. The same scene also adds a smaller spire to the
// trees that may grow in the wilds.
Scenes snowValley() {
    // Sizes multiply, so the tree version at 0.8 comes out at 1.9 * 0.8 = 1.52 times the model's
    // own size.
    const Prop iceSpire = prop(crystals, 0x7FD4F5).sized(1.9);
    return {{
        {.highlands = {{{5.4, -0.1, 1}, {8.4, 0.3, 1.1}, {12, 0.9, 1.5}}},
         .pools = {{{8.6, 0, 0.25}, {8.7, 1.9, 0.3}, {8.7, 2.5, 0.6}, {10, 3.1, 0.55}}},
         .landmarks = {{prop(snowman()).sized(1.2), {4.6, 6.4}}, {prop(fallenLog, 0xF4FAFF), {1.2, 6.2}}}},
        {.highlands = {{{-0.4, 0.2, 1.1}, {2.2, -0.2, 1}}},
         .rivers = {{{1.4, -0.5, 0.3},
                     {1.5, 1.4, 0.3},
                     {1.7, 2.6, 0.34},
                     {1.2, 4, 0.55},
                     {1.7, 5.5, 0.34},
                     {1.1, 6.8, 0.4},
                     {2.5, 8.2, 0.5}}},
         .landmarks = {{prop(ribcage), {7.6, 7.6}}, {prop(totem()).sized(0.9), {9.7, 7.2}}}},
        {.highlands = {{{4.6, 0, 0.9}, {6.5, 0.1, 1}, {9, -0.2, 1}}},
         .pools = {{{7.8, 7.4, 0.6}, {9.3, 6.8, 0.85}, {10.7, 5.4, 0.75}, {12.3, 5.3, 0.6}}},
         .landmarks = {{iceSpire.afloat(), {9.3, 6.9}}, {prop(ammonite, frostedStone), {1.5, 6.6}}},
         .trees = {iceSpire.sized(0.8)},
         .daylight = moonlight},
        {.highlands = {{{5.8, 0.1, 1}, {8.5, -0.1, 1}}},
         .pools = {{{-0.3, 5.3, 0.6}, {1.4, 5.9, 0.85}, {3.2, 6.4, 0.6}}},
         .landmarks = {{prop(caveMouth, frostedStone).sized(0.9), {6.6, 2.3}},
                       {prop(frozenMammoth()), {9.6, 6.6}},
                       {prop(canoe()).afloat(), {1.5, 5.9}}}},
        {.highlands = {{{4.8, 0, 0.9}, {7, 0.5, 1.1}, {9, -0.1, 1}}},
         .pools = {{{6.6, 7.5, 0.6}, {8.2, 7.2, 0.75}, {9.3, 7.8, 0.6}}},
         .landmarks = {{prop(stoneCircle, frostedStone, 0x3CA8F0).sized(1.1), {4.3, 6.6}},
                       {prop(stoneHead, frostedStone, 0x7FF0FF).sized(0.85), {6.9, 1.3}}},
         .trees = {prop(deadTree, 0x84706C)},
         .daylight = dusk},
    }};
}

// Lights matter most here, as many props shed one: each gets a ground glow beneath the props and a
// weaker halo after the daylight has been laid on. Two scenes are moonlit. The last names lava as
// its liquid, in place of the climate's, and has a reddish daylight of its own to go with it. The
// second has no water at all.
Scenes darkForest() {
    // Grows in the fourth and fifth scenes, beside a different second tree in each.
    const Prop deadWood = prop(deadTree, 0x6C5C74).sized(1.15);
    return {{
        {.highlands = {{{-0.4, 0.9, 1.2}, {2, 0, 1.1}, {4, -0.3, 1}}},
         .pools = {{{6.9, 7.4, 0.55}, {8, 6.6, 0.85}, {9.6, 6.3, 0.7}, {9.9, 8.2, 0.4}}},
         .landmarks = {{prop(hollowTree, 0x3C8468).sized(1.2).shining(0xFFB848), {1, 6.6}},
                       {prop(canoe()).afloat(), {8.4, 6.6}}}},
        {.highlands = {{{5.6, 0, 0.9}, {8, 0.1, 1}, {12, -0.1, 1.1}}},
         .landmarks = {{prop(giantMushroom, 0xE85CA0).sized(1.5).shining(0xE85CA0), {8.7, 7.6}},
                       {prop(fallenLog, 0x4C9474), {4.6, 7.4}}},
         .trees = {prop(giantMushroom, 0x3494B0).shining(foxfire), prop(giantMushroom, 0xA04C88).sized(0.85)},
         .daylight = dusk},
        {.highlands = {{{10.2, 0.2, 1.1}, {12, 1.1, 1.4}}},
         .pools = {{{11, -0.4, 0.25}, {10.9, 2.4, 0.3}, {11, 3.3, 0.65}, {12.3, 3.8, 0.5}},
                   {{-0.3, 4, 0.6}, {0.9, 5.2, 0.75}, {1.6, 6.6, 0.6}}},
         .landmarks = {{prop(stoneHead, swampStone, foxfire).afloat().shining(foxfire), {0.9, 5.5}}},
         .daylight = moonlight},
        {.highlands = {{{7, 0, 1}, {9.5, -0.2, 1}}},
         .pools = {{{4.5, 7.9, 0.55}, {5.5, 7, 0.6}}, {{-0.3, 3.9, 0.6}, {0.9, 4, 0.55}}},
         .landmarks = {{prop(ribcage).afloat(), {5.4, 7.3}},
                       {prop(menhir, swampStone, violet).shining(violet), {7.4, 1.7}}},
         .trees = {deadWood, prop(crystals, 0x8060C0).sized(1.3).shining(violet)},
         .daylight = moonlight},
        {.highlands = {{{-0.5, 0.6, 1.1}, {0.6, 0, 0.9}}},
         .pools = {{{0.3, -0.4, 0.3}, {0.4, 2.2, 0.3}, {0.3, 3.6, 0.4}, {1, 4.8, 0.6}, {-0.3, 5.2, 0.5}},
                   {{4.2, 8, 0.6}, {7, 7.9, 0.6}}},
         .landmarks = {{prop(skeleton), {1.6, 6.4}},
                       {prop(caveMouth, swampStone), {8.1, 1.5}},
                       {prop(brokenEgg(0xD8502E)), {2.5, 5.7}}},
         .trees = {deadWood, prop(gnarledTree, 0x8C3C5C)},
         .liquid = lava,
         .daylight = 0xFFECE8},
    }};
}

}  // namespace

// Worlds and stages count from 1, hence the subtractions. Calling the world's function builds all
// of its scenes afresh, and the one wanted is copied out before the rest are dropped, so the
// caller owns what it gets.
Scene sceneOf(int level) {
    // The order is the worlds' numbering, so a new world goes at the end, and its function must
    // have the same signature as the others.
    constexpr std::array worlds = {greenMeadow, ancientDesert, magmaValley, snowValley, darkForest};
    // Both look-ups use at, so a level whose world or stage is out of range throws
    // std::out_of_range instead of reading past the end.
    return worlds.at(worldOf(level) - 1)().at(stageOf(level) - 1);
}

}  // namespace art::maps
