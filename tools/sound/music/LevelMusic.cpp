/*
 * Builds the level's track as a chain of sections on one Score. Each call to section opens a
 * stretch with its own chords and strength, and the tunes and figures chained after it fill that
 * stretch. The texts come in sets that share a chord list, so a tune must keep the bar count of
 * its chords and be rewritten if they change. Most sections get their drums and bass from lope,
 * while the drum break and the lull bring their own.
 */
#include "music/Compositions.h"

namespace sound {
namespace {

using namespace band;

constexpr auto huntChords = "Am Am G D Am C G,Em Am";
constexpr auto hunt =
    "A4:3 C5 E5:2 r E5 D5 C5 | E5:6 G5:2 E5:4 r | D5:3 B4 G4:2 r B4 D5 G5 | F#5:6 E5:2 D5:4 r |"
    "A4:3 C5 E5:2 r E5 G5 A5 | G5:6 E5:2 C5:4 E5 | D5:3 B4 D5:2 E5:3 G5 B4:2 | A4:10 r:6";
constexpr auto huntRunning =
    "A4:2 A4:1 C5 E5:2 A4 G5 E5 D5 C5 | E5:2 E5:1 G5 A5:2 E5 r C5 D5 E5 |"
    "D5:2 D5:1 B4 G4:2 B4 D5 G5 D5 B4 | A4:2 D5 F#5 A5 r F#5 E5 D5 |"
    "A4:2 A4:1 C5 E5:2 A4 G5 E5 D5 E5 | G5:2 G5:1 E5 C5:2 E5 G5 C6 G5 E5 |"
    "D5:2 G5 D5 B4 E5 G5 E5 B4 | C5:2 B4 A4:4 r:8";
// Long notes taken from the chord beneath them, so they depend on huntChords. The closing A3:10
// r:6 breathes together with the hunt's A4:10 r:6.
constexpr auto underTheHunt = "E3:16 | A3:8 C4 | B3:16 | A3:8 F#3 | E3:8 A3 | G3:16 | B3:8 G3 | A3:10 r:6";

constexpr auto standChords = "F G Am Am F G Dm Em";
constexpr auto stand =
    "A3:6 C4:2 F4:8 | G4:6 D4:2 B3:8 | C4:4 E4 A4:6 G4:2 | E4:12 r:4 |"
    "A3:6 C4:2 F4:4 A4 | B4:6 A4:2 G4:4 D4 | F4:6 E4:2 D4:4 F4 | E4:12 r:4";
// It moves where the horns hold: in the first bar it enters at step 8 over their F4, in the fourth
// at step 4 over their E4.
constexpr auto overTheStand =
    "r:8 A5:3 G5 F5:2 | D5:8 r:2 D5 G5 B5 | A5:8 E5 | r:4 A5:2 G5 E5 D5 C5:4 |"
    "C5:8 A5:3 G5 F5:2 | G5:8 D5:4 B4 | A4:4 D5 F5 A5 | G5:6 E5:2 B4:4 r";

// C major shares its notes with A minor, and the closing Em leads back to the Am that opens the
// hunt.
constexpr auto lullChords = "C G Dm Am F C Dm Em";
constexpr auto lull =
    "G5:8 E5:4 G5 | D5:12 r:4 | F5:8 D5:4 F5 | E5:12 r:4 |"
    "A5:8 F5:4 A5 | G5:6 E5:2 C5:8 | D5:4 F5 A5 F5 | G5:4 E5 B4 r";

// The a's fall on steps 0, 3, 8 and 11, together with the root notes of the bass in lope.
constexpr auto rolling = "a.ca .cb. a.ca .dc.";

// Three, three and two steps: the lope that drives the whole track.
void lope(Score& score) {
    // The taiko pattern is 64 steps long, so lope fits only sections of a multiple of four bars;
    // readFigure throws on others. Its last bar carries extra strokes that lead into the next
    // phrase.
    score.figure(gutBass, "1-.1 -.5- 1-.1 -.8-")
        .figure(taiko, "X..o ..x. .... .... x..o ..x. .... o... X..o ..x. .... .... x..o ..x. ..o. x.x.")
        .figure(lowConga, ".... .... x..o ..x.")
        .figure(highConga, ".... x..o .... x...")
        .figure(rattle, "x.oo x.o.");
}

void drumBreak(Score& score) {
    // The high taiko saves its densest strokes for the end of the fourth bar, as a fill into the
    // next section.
    score.section("Am Am Am Em", 0.76)
        .tune(logDrum,
              "A3:2 A3:1 C4 r:2 E4 r D4 C4 A3 | r:8 G3:1 A3 C4:2 A3:4 |"
              "A3:2 A3:1 C4 r:2 E4 r G4 E4 D4 | E4:2 E4:1 D4 B3:2 G3 E3:4 r")
        .figure(taiko, "X... .... .... .... X..x ..x. .... ....")
        .figure(highTaiko, ".... .... .... .... ..o. x..o .... .... .... x... .... x... .... .... x.ox .oxx")
        .figure(gutBass, "1--- --.. .... ..5-")
        .figure(sticks, "x..x ..x. ..x. x...")
        .figure(rattle, "x.o.");
}

}  // namespace

// Driving, in A minor. It is heard for many minutes, so the tune passes from hand to hand and rests now and then.
Score levelMusic() {
    // A step lasts 15 / 126, about 0.119 seconds, so the 56 bars below take about 107 seconds.
    Score score(126);
    // The argument is evaluated before lope runs, so the section is already open when lope adds
    // its figures to it.
    lope(score.section("Am Am Am G", 0.74).figure(lowMarimba, rolling).figure(logDrum, "1... ..5. ..1. 5.8."));
    lope(score.section(huntChords, 0.75).tune(panFlute, hunt).figure(lowMarimba, rolling));
    // The chord is struck again at each half bar because huntChords changes from G to Em in the
    // middle of its seventh bar; a whole-bar chord would hold G over the Em.
    lope(score.section(huntChords, 0.76)
             .tune(marimba, huntRunning)
             .figure(tribe, halfBarChords)
             .figure(logDrum, "1..5 ..1."));
    lope(score.section(standChords, 0.77).tune(horns, stand).figure(thumbPiano, "..c. d.c. ..b. c.d."));
    drumBreak(score);
    score.section(lullChords, 0.68)
        .tune(ocarina, lull)
        .figure(tribe, wholeBarChord)
        .figure(thumbPiano, "a.b. c.d. c.b. c.b.")
        .figure(gutBass, "1--- --1- 5--- ----")
        .figure(lowConga, "x..o ..x. .... o...")
        .figure(rattle, "x.o.");
    lope(score.section(huntChords, 0.79)
             .tune(panFlute, hunt)
             .tune(lowHorns, underTheHunt)
             .figure(lowMarimba, rolling)
             .figure(sticks, ".... x..."));
    lope(score.section(standChords, 0.79)
             .tune(horns, stand)
             .tune(marimba, overTheStand)
             .figure(tribe, wholeBarChord)
             .figure(highTaiko, ".... x... .... x..o"));
    return score;
}

}  // namespace sound
