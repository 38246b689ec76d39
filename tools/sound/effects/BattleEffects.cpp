/*
 * Holds the recipes for the battle sounds and enters them in the catalogue. A recipe stacks
 * layers, each a signal with its gain and its start in seconds, which default to 1 and 0; the
 * starts set the order of events within the sound. The recipes return one bare channel and go
 * through effect together with a presence, while the hum of the sun is a loop that masters itself
 * and is entered as it is.
 */
#include "Catalogue.h"
#include "audio/Mastering.h"
#include "effects/Effect.h"
#include "effects/Foley.h"

namespace sound {
namespace {

// The air tears, cracks, and rolls away.
Signal thunder() {
    // The crack leads, and the burst, thump and rumble follow at 20, 40 and 60 ms, close enough to
    // merge into one strike. The last rumble fades in over 0.12 seconds, so it rolls in late
    // without sounding like a second strike.
    return layered({{crackle(40, 0.22, 3200), 0.7},
                    {noise(0.5).lowPassed({8000, 2500, 900}).fluttering({70, 25}, 0.6).decaying().driven(3), 0.9, 0.02},
                    {thump(0.6, 62), 0.7, 0.04},
                    {rumble(1.9, {900, 300, 180, 110}), 0.8, 0.06},
                    {rumble(1.2, {380, 120}).faded(0.12, 0.1), 0.45, 0.55}});
}

// A net whirls out, lands, and pulls tight.
Signal entangle() {
    // The slap of hide and the crackle share a start, so they land as one. The creak follows at
    // 0.28, and the closing sinew note slides up from 190 to 225 Hz as the net tightens.
    return layered({{whoosh(0.26, {700, 2000, 1100}).fluttering(21, 0.7), 0.8},
                    {struck(hide, 140, 0.16), 0.8, 0.17},
                    {crackle(22, 0.25, 2400), 0.35, 0.17},
                    {creak(0.36, {40, 75, 150}, 780), 0.9, 0.28},
                    {struck(sinew, {190, 225}, 0.22), 0.55, 0.58}});
}

// A club on a hollow skull, and the dizzy wobble that follows.
Signal headKnock() {
    // Three layers start together as the blow. The wobble is the zigzag of nine pitches: the
    // lowest mode takes each of the eight slopes in 0.1 seconds, and the shorter-lived modes run
    // through the same curve faster.
    return layered({{struck(hollowLog, {430, 330, 310}, 0.24)},
                    {snap(0.03, 1800), 0.5},
                    {thump(0.15, 115), 0.6},
                    {struck(sinew, {210, 330, 230, 350, 260, 380, 300, 410, 340}, 0.8).lowPassed(1500), 0.45, 0.09},
                    {run(crystal, {93, 88, 91, 86}, 0.11, 0.2), 0.16, 0.22}});
}

// A spell spirals upwards, and shells pop shut.
Signal eggnition() {
    // Six notes, four keys apart, start 45 ms after one another, the last at 0.225 seconds. The
    // bubbles wait until 0.32, so the climb is over before the first shell pops, and each is
    // weaker than the one before.
    return layered({{run(tunedBar, {69, 73, 77, 81, 85, 89}, 0.045, 0.3), 0.7},
                    {whoosh(0.45, {500, 1400, 4000}, 4), 0.4},
                    {bubble(0.14, 230), 1, 0.32},
                    {bubble(0.12, 320), 0.8, 0.43},
                    {bubble(0.1, 420), 0.7, 0.52},
                    {crackle(7, 0.2, 3000), 0.2, 0.34}});
}

// A short string note that sags from 235 to 205 Hz, with all layers starting at once.
Signal arrow() {
    return layered(
        {{struck(sinew, {235, 205}, 0.09), 0.8}, {whoosh(0.12, {3000, 1500}, 3), 0.7}, {snap(0.012, 2000), 0.3}});
}

Signal powerArrow() {
    // Nearly an octave below the string of the plain arrow and over three times as long. Since
    // layered brings each layer to full scale, the drive adds overtones here and not level.
    return layered({{struck(sinew, {128, 108, 104}, 0.32).driven(2)},
                    {struck(wood, 380, 0.05), 0.6},
                    {whoosh(0.36, {3000, 1500, 800}, 5), 0.8, 0.01}});
}

Signal acidSpray() {
    // The flutter halves the strength 48 times a second, which roughens the hiss into a spray.
    return layered({{whoosh(0.3, {2200, 4200, 3400}, 1.5).fluttering(48, 0.5), 0.7},
                    {bubble(0.08, 190), 0.8},
                    {bubbling(10, 0.28, 850), 0.6, 0.03}});
}

Signal poison() { return layered({{bubbling(4, 0.11, 430)}, {snap(0.14, 3600), 0.2}}); }

Signal fireThrown() { return layered({{flames(0.22, {450, 1300, 600})}, {crackle(4, 0.16, 2400), 0.2, 0.03}}); }

Signal fireHits() {
    // The flames fall from 3200 to 700 here, where those of the throw swell and sink again, so the
    // two can be told apart by ear.
    return layered({{flames(0.18, {3200, 1400, 700})}, {thump(0.07, 150), 0.4}, {crackle(10, 0.2, 3400), 0.55}});
}

Signal tnt() {
    // The order matters: dying away before the drive lets the drive lift the tail. Halfway
    // through, where the noise has sunk to a tenth, it still comes out at up to about 0.29. The
    // falling stones start at 0.1, behind the blast, and stay faint.
    return layered({{noise(0.3).lowPassed({5500, 1400, 500}).decaying().driven(3), 0.9},
                    {thump(0.35, 72), 0.9},
                    {rumble(0.65, {800, 260, 140}), 0.7},
                    {clatter(rock, 9, 0.4, 1200, 0.025), 0.14, 0.1}});
}

Signal stoneThrown() { return layered({{whoosh(0.16, {380, 850, 480}, 3.5)}, {struck(rock, 950, 0.025), 0.4}}); }

Signal stoneBallHits() {
    return layered({{struck(rock, 470, 0.08)},
                    {snap(0.035, 1600), 0.6},
                    {thump(0.09, 140), 0.5},
                    {crackle(4, 0.08, 2200), 0.2, 0.02}});
}

Signal earthquake() {
    // The rumble has the greatest gain; its flutter dips to 0.35 of full strength 13 times a
    // second, which is the shaking.
    return layered({{thump(0.35, 54), 0.6},
                    {struck(rock, 165, 0.16), 0.6},
                    {rumble(0.8, {620, 380, 200}).fluttering(13, 0.65)},
                    {clatter(rock, 14, 0.55, 520, 0.04), 0.5, 0.06}});
}

// The dull slap of a shot on thick hide.
Signal fleshHit() { return layered({{thump(0.07, 165), 0.8}, {noise(0.07).bandPassed({1500, 450}, 2).decaying()}}); }

Signal criticalHit() {
    // The crystal rings in 15 ms after the blow, so its high note is not buried under the snap.
    return layered({{snap(0.06, 2600)},
                    {thump(0.13, 125), 0.8},
                    {crackle(5, 0.05, 1500), 0.6},
                    {struck(crystal, 1760, 0.26), 0.5, 0.015}});
}

Signal freeze() {
    return layered(
        {{clatter(crystal, 8, 0.2, 2700, 0.12)}, {crackle(12, 0.18, 5000), 0.5}, {whoosh(0.26, {5500, 3000}, 3), 0.3}});
}

// Roots burst through the soil and strain.
Signal roots() {
    // The creak has the highest gain and comes in just after the soil breaks.
    return layered(
        {{rumble(0.25, {500, 200}), 0.6}, {crackle(12, 0.3, 1200), 0.6}, {creak(0.4, {28, 70, 42}, 390), 1, 0.04}});
}

// A warm chord on A that shimmers, over a faint sizzle. Every pitch and flutter fits a whole number of times into
// the loop, so its end fades into its start without a beat.
Stereo sunHum() {
    // Two seconds allow any pitch or flutter that is a multiple of half a hertz: 221.5 Hz makes
    // 443 turns, and a flutter of 4.5 Hz makes 9.
    constexpr double loopSeconds = 2;
    // What sounds past the loop's end is folded onto its start by masterLoop.
    constexpr double overlap = 0.25;
    constexpr double seconds = loopSeconds + overlap;
    constexpr double loudness = -25;
    // The tones at 220 and 221.5 Hz drift against each other 1.5 times a second, three whole times
    // in a loop.
    const Signal hum = layered({{tone(seconds, 110).driven(2.5), 0.6},
                                {tone(seconds, 220).fluttering(6, 0.3)},
                                {tone(seconds, 221.5), 0.25},
                                {tone(seconds, 330).driven(1.5).fluttering(4.5, 0.5), 0.5},
                                {tone(seconds, 441).fluttering(7, 0.6), 0.6},
                                {tone(seconds, 880).fluttering(9, 0.9), 0.25},
                                {tone(seconds, 1321).fluttering(11.5, 1), 0.07},
                                {noise(seconds).bandPassed(2800, 2).lowPassed(5000).fluttering(55, 0.7), 0.2}});
    // Both fades are as long as the overlap, so they add up to about one where they meet: 0.1
    // seconds into the loop, the start stands at 0.4 and the folded tail at 0.6.
    return masterLoop(Stereo::placed(hum.faded(overlap, overlap)), loopSeconds, loudness);
}

}  // namespace

// Entering a name again would replace its sound. The names need not match the recipes: _reverse
// plays the knock on the head and _flame the fire that hits.
void addBattleEffects(Catalogue& catalogue) {
    using namespace presence;
    catalogue["_thunder"] = effect(thunder, spectacle);
    catalogue["_entangle"] = effect(entangle, event);
    catalogue["_reverse"] = effect(headKnock, event);
    catalogue["_eggnition"] = effect(eggnition, event);
    catalogue["_arrow"] = effect(arrow, patter);
    catalogue["_power_arrow"] = effect(powerArrow, weapon);
    catalogue["_acid_spray"] = effect(acidSpray, weapon);
    catalogue["_poison"] = effect(poison, patter);
    catalogue["_fire"] = effect(fireThrown, patter);
    catalogue["_flame"] = effect(fireHits, patter);
    catalogue["_tnt"] = effect(tnt, creature);
    // Already a mastered stereo loop, so it skips effect, which is given the one-channel recipes.
    catalogue["_sun_tower"] = sunHum;
    catalogue["_stone"] = effect(stoneThrown, patter);
    catalogue["_stone_ball_hit"] = effect(stoneBallHits, patter);
    catalogue["_earthshaker"] = effect(earthquake, weapon);
    catalogue["_blood"] = effect(fleshHit, patter);
    catalogue["_critical"] = effect(criticalHit, weapon);
    catalogue["_ice"] = effect(freeze, weapon);
    catalogue["_root"] = effect(roots, weapon);
}

}  // namespace sound
