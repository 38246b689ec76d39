#include "music/Compositions.h"

namespace sound {

using namespace band;

// At this tempo the fanfare's top note comes as the win window lands, and its last before the first fruit lights up.
// A soft C major chord then lies under the fruits, which climb through that key, until the last of them.
Score winJingle() {
    constexpr auto fanfare = "G3:1 C4 E4 G4 C5:2 r:1 G4 C5:5 r:3";
    Score score(140);
    score.section("C", 0.9)
        .tune(horns, fanfare)
        .tune(panFlute, fanfare, 1)
        .tune(marimba, fanfare, 1)
        .tune(lowHorns, "r:4 F3:2 r:1 D3 E3:5 r:3")
        .tune(greatHorn, "r:4 F2:2 r:1 G2 C2:6 r:2")
        .figure(taiko, "x.o. X..x X... ....")
        .figure(tribe, ".... .... T--- ----");
    score.section("C", 0.75)
        .figure(tribe, wholeBarChord)
        .figure(lowMarimba, "acac acac acac ac..")
        .figure(rattle, "xooo");
    return score;
}

// The tune sinks through an octave and a half to the bottom of D minor.
Score loseJingle() {
    Score score(112);
    score.section("Dm,Gm A,Dm", 0.8)
        .tune(panFlute, "A5:3 G5:1 F5:4 D5:3 C5:1 Bb4:4 | A4:4 E4 D4:6 r:2")
        .tune(horns, "F4:4 D4 Bb3 G3 | E3:4 C#3 D3:6 r:2")
        .tune(greatHorn, "D3:8 Bb2:4 G2 | A2:4 A1 D2:6 r:2")
        .figure(tribe, halfBarChords)
        .figure(taiko, "X... .... o... .... o... o... X... ....");
    return score;
}

}  // namespace sound
