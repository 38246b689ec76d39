/*
 * Builds the title track on one Score: a short introduction, the call, a quieter valley, and the
 * call again with more players. Each section is opened before its tunes and figures are added, and
 * march supplies the drums, low horn and marimba to all but the valley. The 26 bars last 60
 * seconds.
 */
#include "music/Compositions.h"

namespace sound {
namespace {

using namespace band;

constexpr auto callChords = "Dm Dm F C Dm Bb Gm,C Dm";
constexpr auto call =
    "D4:6 A3:2 D4 E4 F4:4 | A4:6 G4:2 F4 E4 D4:4 | F4:6 C4:2 F4 G4 A4:4 | G4:12 r:2 E4 |"
    "D4:6 A3:2 D4 E4 F4:4 | Bb4:6 A4:2 G4 F4 D4:4 | G4:4 Bb4:2 A4 G4:4 E4 | D4:12 r:4";
// Every note belongs to the chord beneath it, so a change to callChords needs a change here.
constexpr auto underTheCall =
    "F3:8 A3 | F3:8 A3 | A3:8 F3 | E3:4 G3 C4 G3 | F3:8 A3 | D3:8 F3 | Bb3:8 C4:4 G3 | F3:12 r:4";

constexpr auto valleyChords = "Bb F C Dm Bb F Gm A";
constexpr auto valley =
    "D5:4 F5 Bb5:6 A5:2 | A5:6 F5:2 C5:8 | E5:4 G5 C6:6 Bb5:2 | A5:12 r:4 |"
    "D5:4 F5 Bb5 A5:2 G5 | A5:4 C6 A5 F5 | G5:6 A5:2 Bb5:4 G5 | A5:8 E5:4 C#5";

// The drum patterns span two bars, so the section must have an even number of bars.
void march(Score& score) {
    score.figure(taiko, "X... ..x. X... .... X... ..x. X... x.x.")
        .figure(highTaiko, ".... x... ..o. x..o .... x... ..o. xoxo")
        .figure(greatHorn, "1--- -.1. 1--- 5-..")
        .figure(lowMarimba, "a.cb .ca. a.cb .cd.")
        .figure(rattle, "x.oo");
}

}  // namespace

// Bold, in D minor: the horns call, the flute answers from the valley, and the whole tribe takes up the call.
Score titleMusic() {
    Score score(104);
    march(score.section("Dm Dm", 0.8).tune(lowHorns, "D3:3 D3:1 A3:12 | r:8 A2:4 C3"));
    march(score.section(callChords, 0.8).tune(horns, call));
    score.section(valleyChords, 0.74)
        .tune(panFlute, valley)
        .figure(tribe, wholeBarChord)
        .figure(gutBass, "1--- --5- 8--- 5---")
        .figure(thumbPiano, "a.b. c.d. c.b. c.b.")
        .figure(logDrum, "1..1 ..5. .... 5.1.")
        .figure(taiko, "x... .... .... ..o.")
        .figure(rattle, "x.o.");
    // The flute doubles the call an octave up, because the written A3, key 57, lies below its
    // lowest key, 60.
    march(score.section(callChords, 0.87)
              .tune(horns, call)
              .tune(panFlute, call, 1)
              .tune(lowHorns, underTheCall)
              .figure(chant, halfBarChords));
    return score;
}

}  // namespace sound
