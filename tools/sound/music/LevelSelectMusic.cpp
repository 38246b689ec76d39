/*
 * Builds the level select track from two sets of chords and tunes: a stroll heard three times,
 * with a meadow before its last return. The tune changes hands between marimba and pan flute, and
 * a reply joins from the second time on. Each stroll section is opened first and then passed to
 * amble, which adds bass and percussion.
 */
#include "music/Compositions.h"

namespace sound {
namespace {

using namespace band;

constexpr auto strollChords = "G Em C D G Em Am,D G";
constexpr auto stroll =
    "B4:2 D5 r D5 E5:4 D5 | B4:2 G4 r G4 B4:4 r | C5:2 E5 r E5 G5:4 E5 | D5:6 E5:2 D5 A4 r:4 |"
    "B4:2 D5 r D5 E5:4 G5 | B5:4 A5:2 G5 E5:4 r:2 D5 | C5:2 E5 A5:4 F#5:2 D5 E5 F#5 | G5:8 r";
// It speaks in the gaps that the stroll leaves.
constexpr auto reply =
    "r:16 | r:10 E5:2 G5 E5 | r:16 | r:10 F#5:2 A5 F#5 | G5:4 r:12 | r:16 | r:16 | r:6 D5:2 B4 A4 G4:4";

// The closing D is the dominant of G, and so leads back into the stroll.
constexpr auto meadowChords = "C D Bm Em Am G C D";
constexpr auto meadow =
    "E5:6 G5:2 E5:4 C5 | F#5:6 A5:2 F#5:4 D5 | D5:4 F#5 B5:6 A5:2 | G5:12 r:4 |"
    "A5:6 G5:2 E5:4 C5 | D5:6 B4:2 D5:4 G5 | E5:4 G5:2 E5 C5:4 E5 | D5:12 r:4";

void amble(Score& score) {
    // The low conga pattern spans two bars, so amble needs sections with an even number of bars.
    score.figure(gutBass, "1--- ..5- 1--- 5-..")
        .figure(lowConga, "x... .... ..o. x... x... .... ..x. o.o.")
        .figure(highConga, ".... x.o. .... ..o.")
        .figure(rattle, "x.o.");
}

}  // namespace

// Easy-going, in G major, with a lazy swing.
Score levelSelectMusic() {
    // The chords fall on steps 4 and 10 of the bar. Swing leaves step 4 in place and moves step 10
    // to 10.5.
    constexpr auto offbeats = ".... T... ..T. ....";
    // With a swing of 0.5, each pair of eighths lasts 2.5 and 1.5 steps, about 0.35 and 0.21
    // seconds.
    Score score(108, 0.5);
    amble(score.section(strollChords, 0.72).tune(marimba, stroll).figure(lowMarimba, offbeats));
    amble(score.section(strollChords, 0.72)
              .tune(panFlute, stroll)
              .tune(marimba, reply)
              .figure(lowMarimba, offbeats)
              .figure(sticks, ".... x..."));
    score.section(meadowChords, 0.68)
        .tune(ocarina, meadow)
        .figure(tribe, wholeBarChord)
        .figure(thumbPiano, "a.b. c.b. d.c. b.c.")
        .figure(gutBass, "1--- ---- 5--- --1-")
        .figure(logDrum, "1... ..5. .... 5...")
        .figure(rattle, "o...");
    amble(score.section(strollChords, 0.75)
              .tune(marimba, stroll)
              .tune(ocarina, reply)
              .figure(tribe, halfBarChords)
              .figure(lowMarimba, offbeats)
              .figure(logDrum, "..1. .... ..5. ..1."));
    return score;
}

}  // namespace sound
