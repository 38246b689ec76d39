#include "Catalogue.h"
#include "effects/Effect.h"
#include "effects/Foley.h"

namespace sound {
namespace {

// The curtain's jaws meet five frames after this starts, so a rush of air leads up to the crunch.
Signal bite() {
    constexpr double shut = 5 / 60.0;
    return layered({{whoosh(0.11, {500, 1500}), 0.3},
                    {struck(rock, 620, 0.12), 0.9, shut},
                    {thump(0.25, 88), 0.45, shut},
                    {crackle(26, 0.16, 1500), 0.9, shut}});
}

Signal swoosh() { return layered({{whoosh(0.36, {380, 1500, 2300, 900})}, {whoosh(0.3, {180, 420, 250}), 0.5}}); }

Signal press() { return layered({{struck(wood, {700, 640}, 0.08)}, {bubble(0.04, 300), 0.4}}); }

Signal ringOpens() { return layered({{run(hollowLog, {64, 69}, 0.045, 0.1)}, {whoosh(0.1, {900, 2200}), 0.15}}); }

// Two dull knocks that fall, like a shake of the head.
Signal refusal() { return run(hollowLog, {60, 55}, 0.12, 0.2).driven(2.5).lowPassed(1700); }

Signal mallet(double hertz) {
    return layered({{struck(wood, hertz, 0.11)}, {snap(0.04, 1500), 0.5}, {thump(0.08, 130), 0.4}});
}

// Hammering, for about the second that building takes.
Signal construct() {
    return layered({{mallet(290)},
                    {mallet(335), 0.8, 0.19},
                    {mallet(305), 0.85, 0.38},
                    {creak(0.2, {45, 90}, 600), 0.25, 0.47},
                    {mallet(385), 1, 0.68},
                    {clatter(rock, 6, 0.2, 1100, 0.03), 0.18, 0.7}});
}

Signal upgrade() {
    return layered({{mallet(320), 0.8},
                    {mallet(370), 0.8, 0.11},
                    {run(tunedBar, {69, 72, 76, 81}, 0.07, 0.45), 1, 0.2},
                    {clatter(crystal, 6, 0.3, 3300, 0.2), 0.2, 0.4}});
}

// A handful of coins poured into a leather pouch.
Signal sell() { return layered({{struck(hide, 170, 0.14), 0.6}, {clatter(crystal, 13, 0.38, 2700, 0.14), 1, 0.02}}); }

Signal coinsGained() {
    return layered({{run(crystal, {88, 93}, 0.07, 0.35)}, {clatter(crystal, 4, 0.12, 3800, 0.06), 0.3}});
}

// The title lands like a slab of rock.
Signal boom() {
    return layered({{thump(0.8, 56), 0.7},
                    {struck(hide, {130, 95}, 0.5), 0.7},
                    {snap(0.3, 700), 0.8},
                    {struck(rock, 230, 0.35), 0.7},
                    {rumble(1.2, {1100, 350, 140}), 0.6},
                    {clatter(rock, 14, 0.8, 800, 0.04), 0.16, 0.1}});
}

Signal tutorialPage() {
    return layered({{whoosh(0.12, {1500, 3000}, 1), 0.2}, {run(tunedBar, {76, 81}, 0.1, 0.4), 1, 0.02}});
}

// The lookout's horn leaps a fifth, in the key of the level's music; a drum marks the banner's landing.
Signal incoming() {
    const Curve root = Curve{0.94, 1, 1, 1}.times(hertzOf(57));
    const Curve fifth = Curve{0.96, 1, 1, 1, 1, 1, 1, 0.97}.times(hertzOf(64));
    return layered({{hornCall(0.28, root), 0.85},
                    {hornCall(0.85, fifth), 1, 0.26},
                    {hornCall(0.85, hertzOf(45)), 0.4, 0.26},
                    {struck(hide, {115, 90}, 0.45), 0.9, 5 / 60.0}});
}

// A juicy pop and a clear note.
Signal fruit(int key) {
    const double hertz = hertzOf(key);
    return layered({{bubble(0.05, hertz / 2), 0.5},
                    {struck(tunedBar, hertz, 0.5), 1, 0.01},
                    {struck(crystal, 2 * hertz, 0.4), 0.25, 0.01}});
}

Signal perfect() {
    return layered({{run(crystal, {79, 84, 88, 91, 96}, 0.045, 1.1)},
                    {run(tunedBar, {60, 64, 67, 72}, 0.012, 0.9), 0.8, 0.09},
                    {struck(hide, 98, 0.4), 0.7, 0.09},
                    {clatter(crystal, 14, 0.8, 4500, 0.12), 0.14, 0.2}});
}

}  // namespace

void addScreenEffects(Catalogue& catalogue) {
    using namespace presence;
    catalogue["_bite"] = effect(bite, action);
    catalogue["_swoosh"] = effect(swoosh, weapon);
    catalogue["_btn"] = effect(press, button);
    catalogue["_btn_tower"] = effect(ringOpens, button);
    catalogue["_no_money"] = effect(refusal, button);
    catalogue["_construct"] = effect(construct, action);
    catalogue["_upgrade_tower"] = effect(upgrade, action);
    catalogue["_sell_tower"] = effect(sell, action);
    catalogue["_add_coin"] = effect(coinsGained, action);
    catalogue["_boom"] = effect(boom, spectacle);
    catalogue["_tutor"] = effect(tutorialPage, action);
    catalogue["_incoming"] = effect(incoming, event);
    catalogue["_perfect"] = effect(perfect, spectacle);

    // The fruits climb from C to C, over the chord that the win jingle holds.
    int place = 0;
    for (const int key : {72, 74, 76, 79, 84}) {
        catalogue["_fruit" + std::to_string(++place)] = effect([key] { return fruit(key); }, event);
    }
}

}  // namespace sound
