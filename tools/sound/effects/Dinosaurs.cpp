/*
 * Synthesises the cries of the dinosaurs and the sounds of their skills, and enters them in the
 * catalogue by name. A voice describes a throat and a call describes what is done with it, so the
 * two combine freely; the tables pair them into death cries, and the other recipes layer them with
 * noises from Foley. The biggest beasts go through hugely, which builds one cry from two voices
 * and a rumble. Nothing is rendered while the catalogue is being filled: an entry holds a recipe,
 * which runs when the entry is called.
 */
#include "Catalogue.h"
#include "effects/Effect.h"
#include "effects/Foley.h"
#include "effects/Voice.h"

namespace sound {
namespace {

// clang-format off
//                                   hertz throat rasp  breath  trill
constexpr Voice babyIguanodon       { 620, 0.55,  0,    0.05};
// The last two numbers are the rate and depth of the trill; a row without them gets zeros. Here
// the voice shakes 17 times a second, and pitchOf scales that shake by 0.1 * 0.5 = 0.05 of the
// pitch.
constexpr Voice babyTriceratops     { 470, 0.62,  0.08, 0.08,   17, 0.5};
constexpr Voice babyStegosaurus     { 390, 0.72,  0.12, 0.1};
constexpr Voice babyRaptor          { 980, 0.42,  0.15, 0.15,   38, 0.4};
constexpr Voice babyDilophosaurus   { 790, 0.48,  0.1,  0.3,    26, 0.7};
constexpr Voice babyPlesiosaur      { 860, 0.6,   0,    0.03,    9, 0.3};
constexpr Voice babyBrachiosaurus   { 520, 0.7,   0,    0.04,    7, 0.2};
constexpr Voice prenocephale        { 330, 0.7,   0.2,  0.12};
constexpr Voice hypsilophodon       { 410, 0.6,   0.12, 0.1,    13, 0.6};
constexpr Voice iguanodon           { 215, 0.95,  0.15, 0.1};
constexpr Voice raptor              { 480, 0.62,  0.55, 0.35,   31, 0.4};
constexpr Voice dilophosaurus       { 360, 0.58,  0.4,  0.7,    22, 0.8};
constexpr Voice plesiosaur          { 300, 1.05,  0.03, 0.05,    6, 0.35};
constexpr Voice triceratops         { 140, 1.2,   0.4,  0.2};
constexpr Voice monoclonius         { 165, 1.05,  0.55, 0.35,   15, 0.35};
constexpr Voice stegosaurus         { 112, 1.3,   0.3,  0.15,   10, 0.4};
constexpr Voice brachiosaurus       { 175, 1.45,  0.08, 0.08,    5, 0.15};
// The heal skill hums with this voice too, so a change here is heard in both. The long throat
// lowers the resonances of the mouth: the lowest, 320 Hz when closed, sinks to 320 / 1.65 = 194
// Hz.
constexpr Voice brontosaurus        {  98, 1.65,  0.15, 0.1,     4, 0.2};
constexpr Voice littlePterodactyl   {1350, 0.4,   0.3,  0.2};
constexpr Voice archaeopteryx       {1100, 0.45,  0.25, 0.12,   19, 0.75};
constexpr Voice giantPterodactyl    { 760, 0.52,  0.55, 0.3,    47, 0.3};
constexpr Voice babyRex             { 150, 1.05,  0.8,  0.4,    27, 0.3};
constexpr Voice raptorKing          { 205, 0.9,   0.85, 0.55,   18, 0.55};
constexpr Voice giantTriceratops    {  84, 1.6,   0.7,  0.3,    12, 0.3};
// A rasp of 1 mixes in the octave below at 0.7 and raises the drive in utter to 1 + 1.2 = 2.2. The
// roar and the death cry share this voice.
constexpr Voice motherRex           {  72, 1.55,  1,    0.55,   23, 0.35};

// The shapes that a cry can take: its melody, the opening of the mouth, and the effort behind it.
Call squeak(double seconds)  { return {seconds, {0.85, 1.3, 1.25, 0.95, 0.65},         {0.4, 1, 0.7, 0.1},     {0.7, 1, 0.8, 0.2}}; }
// The effort drops to 0 partway and rises again, which breaks the cry into two sobs. The three
// lists may differ in length, since each is a curve stretched over the whole call.
Call whimper(double seconds) { return {seconds, {1.1, 1.3, 1.05, 1, 1.08, 0.85, 0.7},  {0.8, 0.3, 0.7, 0},     {0.8, 1, 0.6, 0, 0.8, 0.6, 0.1}}; }
Call yelp(double seconds)    { return {seconds, {1, 1.55, 1.1, 0.85, 0.7, 0.6},        {1, 0.9, 0.3, 0},       {1, 1, 0.55, 0.15}}; }
Call bleat(double seconds)   { return {seconds, {1.05, 1.12, 1.05, 0.95, 0.75},        {0.2, 1, 0.9, 0.6},     {0.6, 1, 0.9, 0.7, 0.15}}; }
Call honk(double seconds)    { return {seconds, {0.8, 1.1, 1.5, 1.45, 0.95, 0.7},      {0.1, 0.7, 0.9, 0.1},   {0.7, 0.8, 1, 0.7, 0.15}}; }
Call moan(double seconds)    { return {seconds, {0.9, 1.2, 1.22, 1.05, 0.8, 0.6},      {0, 0.7, 0.5, 0.2, 0},  {0.4, 1, 0.9, 0.6, 0.1}}; }
Call bellow(double seconds)  { return {seconds, {1.1, 1.3, 1.1, 0.9, 0.75, 0.55},      {0.5, 1, 0.8, 0.4, 0},  {0.8, 1, 0.8, 0.5, 0.1}}; }
Call screech(double seconds) { return {seconds, {0.9, 1.25, 1.3, 1.2, 1.05, 0.7},      {0.7, 1, 1, 0.5},       {0.7, 1, 0.9, 0.5, 0.1}}; }
Call caw(double seconds)     { return {seconds, {1.2, 1.3, 0.95, 1.15, 1, 0.8, 0.6},   {1, 0.6, 1, 0.4},       {1, 0.9, 0, 0.9, 0.7, 0.4, 0.1}}; }
Call roar(double seconds)    { return {seconds, {0.7, 1.25, 1.4, 1.35, 1.3, 1.1, 0.8}, {0.2, 1, 1, 0.9, 0.3},  {0.45, 1, 1, 0.9, 0.7, 0.1}}; }
// Two zeros in the effort cut this into three calls, and the melody peaks higher in each: 1.4,
// then 1.5, then 1.7 times the voice's pitch.
Call summons(double seconds) { return {seconds, {1, 1.4, 1, 1.5, 1, 1.6, 1.7, 1.2},    {0.8, 0.5, 1, 1, 0.4},  {0.8, 1, 0, 1, 0, 1, 0.9, 0.1}}; }
// clang-format on

struct Death {
    // Becomes part of the catalogue key, so its spelling decides the name of the sound and need
    // not match the constant beside it.
    const char* species;
    Voice voice;
    // One of the shapes above, called with the length below only when the cry is rendered.
    Call (*shape)(double);
    double seconds;
};

constexpr Death deaths[] = {
    {"baby_iguanadon", babyIguanodon, squeak, 0.24},
    {"baby_triceratops", babyTriceratops, bleat, 0.36},
    {"baby_stegosaurus", babyStegosaurus, whimper, 0.42},
    {"baby_raptor", babyRaptor, yelp, 0.26},
    {"baby_dilophosaurus", babyDilophosaurus, squeak, 0.33},
    {"baby_plesiosaur", babyPlesiosaur, whimper, 0.38},
    {"baby_brachiosaurus", babyBrachiosaurus, honk, 0.4},
    {"prenocephale", prenocephale, yelp, 0.3},
    {"hypsilophodon", hypsilophodon, caw, 0.48},
    {"iguanadon", iguanodon, honk, 0.5},
    {"raptor", raptor, screech, 0.5},
    {"dilophosaurus", dilophosaurus, bleat, 0.58},
    {"plesiosaur", plesiosaur, moan, 0.75},
    {"triceratops", triceratops, bellow, 0.7},
    {"monoclonius", monoclonius, whimper, 0.66},
    {"stegosaurus", stegosaurus, bleat, 0.72},
    {"brachiosaurus", brachiosaurus, honk, 0.95},
    {"brontosaurus", brontosaurus, moan, 1.1},
    {"little_pterodactyl", littlePterodactyl, screech, 0.3},
    {"archaeopteryx", archaeopteryx, caw, 0.42},
    {"giant_pterodactyl", giantPterodactyl, screech, 0.72},
};

// Kept apart from the table above because these cries are rendered by bossDeath and are louder,
// with a longer echo.
constexpr Death bossDeaths[] = {
    {"baby_rex", babyRex, bellow, 1.3},
    {"raptor_king", raptorKing, caw, 1.5},
    {"giant_triceratops", giantTriceratops, moan, 1.7},
    {"mother_rex", motherRex, bellow, 2.2},
};

std::string cryName(const Death& death) { return std::string("_") + death.species + "_died"; }

// A huge beast sounds like several throats at once: its own, a scream above it, and the shaking of its chest.
Signal hugely(const Voice& voice, const Call& call) {
    // A copy, so the scream keeps the trill of the beast's own voice and both throats shake at the
    // same rate.
    Voice scream = voice;
    // For the mother rex this gives 72 * 2.9 = 208.8 Hz. As 2.9 is not a whole number, the scream
    // does not simply sit on an overtone of the voice below and melt into it.
    scream.hertz *= 2.9;
    scream.throat *= 0.68;
    scream.rasp *= 0.45;
    scream.breath *= 0.4;
    // Each layer is a signal, then its strength, then its start in seconds; the last two may be
    // left out, as for the main voice.
    return layered({{voice.utter(call)}, {scream.utter(call), 0.6}, {rumble(call.seconds, 130), 0.4}});
}

// The cry, and then the fall of the body.
Signal bossDeath(const Death& death) {
    // The body lands while the cry is dying away. For 2.2 seconds the fall comes at 1.76, and its
    // 0.8 seconds of rumble carry the sound on to 2.56.
    const double fall = 0.8 * death.seconds;
    return layered({{hugely(death.voice, death.shape(death.seconds))},
                    {thump(0.5, 58), 0.5, fall},
                    {rumble(0.8, {520, 140}), 0.35, fall},
                    {clatter(rock, 8, 0.5, 600, 0.04), 0.12, fall}});
}

Signal titleRoar() {
    // Designated initialisers have to follow the order in which Voice declares its fields.
    constexpr Voice tyrant{.hertz = 96, .throat = 1.3, .rasp = 0.9, .breath = 0.5, .trillHertz = 29, .trillDepth = 0.3};
    return hugely(tyrant, roar(1.9));
}

Signal motherRexRoar() { return hugely(motherRex, roar(1.3)); }

Signal babyRexRoar() { return hugely(babyRex, roar(0.9)); }

Signal raptorKingSummons() { return hugely(raptorKing, summons(1.05)); }

Signal giantTriceratopsSummons() { return layered({{hugely(giantTriceratops, honk(1.25))}, {thump(0.3, 66), 0.6}}); }

// A kindly hum under a rising shimmer.
Signal brontosaurusHeal() {
    // On the voice's 98 Hz the melody climbs from 147 to 196 and ends near 220 Hz. The mouth
    // hardly opens, which keeps the tone dark.
    const Call hum{0.8, {1.5, 2, 2, 2.24}, {0, 0.3, 0.1}, {0.5, 1, 0.7, 0.1}};
    return layered({{brontosaurus.utter(hum), 0.7}, {run(crystal, {76, 79, 81, 84, 88}, 0.09, 0.5), 0.8, 0.05}});
}

// Its plates lock together one by one.
Signal stegosaurusHarden() {
    // The creak lasts 0.26 seconds, and the closing knock and thump start at 0.26, so these times
    // have to change together.
    return layered({{run(rock, {62, 65, 69, 72}, 0.06, 0.09)},
                    {creak(0.26, {60, 130}, 420), 0.4},
                    {struck(rock, 240, 0.35), 1, 0.26},
                    {thump(0.18, 95), 0.5, 0.26}});
}

// A snort, and galloping feet.
Signal monocloniusCharge() {
    Signal gallop;
    // Two groups of three beats, the second repeating the first 0.34 seconds later. The wider gap
    // between the groups is what makes it a gallop.
    for (const double step : {0.0, 0.08, 0.17, 0.34, 0.42, 0.51}) {
        // The pitch is drawn anew for every step, so that the hooves do not sound like one drum.
        gallop.add(struck(hide, chanceBetween(95, 135), 0.12), 1, step);
    }
    return layered({{whoosh(0.18, {1300, 700}, 2).fluttering(42, 0.8), 0.9},
                    {monoclonius.utter(honk(0.4)), 0.6, 0.1},
                    {gallop, 1, 0.14}});
}

// Wing beats that quicken, and a rising shriek.
Signal pterodactylBoost() {
    // The pitch is still rising at the end, up to 760 * 1.5 = 1140 Hz, and the effort stops at
    // 0.3; the fade in utter brings it to silence.
    const Call shriek{0.3, {0.9, 1.2, 1.5}, {0.6, 1}, {0.5, 1, 0.3}};
    return layered(
        {{whoosh(0.65, {350, 700, 1600}, 1.5).fluttering({8, 17}, 0.95)}, {giantPterodactyl.utter(shriek), 0.3, 0.18}});
}

Signal layingEgg() {
    // The creak overlaps the start of the bubble, which ends at 0.2 seconds, just before the first
    // knock; the second knock is half as strong, like a small bounce.
    return layered({{creak(0.1, {140, 260}, 700), 0.25},
                    {bubble(0.13, 250), 1, 0.07},
                    {struck(hollowLog, 310, 0.09), 0.5, 0.22},
                    {struck(hollowLog, 350, 0.06), 0.25, 0.31}});
}

Signal dash() {
    return layered({{whoosh(0.22, {600, 1800, 4200}, 5)}, {clatter(crystal, 4, 0.12, 3200, 0.07), 0.2, 0.1}});
}

}  // namespace

void addDinosaurs(Catalogue& catalogue) {
    using namespace presence;
    // The recipes hold references to rows of the table, not copies. They stay valid after this
    // function returns because the table has static storage; a local table would leave them
    // dangling.
    for (const Death& death : deaths) {
        catalogue[cryName(death)] =
            effect([&death] { return death.voice.utter(death.shape(death.seconds)); }, creature);
    }
    for (const Death& death : bossDeaths) {
        catalogue[cryName(death)] = effect([&death] { return bossDeath(death); }, spectacle);
    }
    catalogue["_title_roar"] = effect(titleRoar, spectacle);
    catalogue["_mother_rex_roar"] = effect(motherRexRoar, spectacle);
    catalogue["_baby_rex_roar"] = effect(babyRexRoar, event);
    catalogue["_raptor_king_skill"] = effect(raptorKingSummons, event);
    catalogue["_giant_triceratops_skill"] = effect(giantTriceratopsSummons, event);
    catalogue["_brontosaurus_heal"] = effect(brontosaurusHeal, creature);
    catalogue["_stegosaurus_skill"] = effect(stegosaurusHarden, creature);
    catalogue["_monoclonius_skill"] = effect(monocloniusCharge, creature);
    catalogue["_giant_pterodactyl_boost"] = effect(pterodactylBoost, creature);
    catalogue["_laying_egg"] = effect(layingEgg, creature);
    catalogue["_dash_blink"] = effect(dash, weapon);
}

}  // namespace sound
