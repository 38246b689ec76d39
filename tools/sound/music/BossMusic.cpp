/*
 * Composes the boss battle's music as five sections: an opening blast, the main theme, a flute
 * melody, a sparse break and the theme again with fuller backing. The stampede drives all but the
 * break, and each section names its chords, one to a bar.
 */
#include "music/Compositions.h"

namespace sound {
namespace {

using namespace band;

constexpr auto tyrantChords = "Dm Eb Dm Cm Dm Eb Bbm A";
// The number after a note is its length, and a note without one keeps the last length given. The
// first bar is 6 + 2 + 4 + 4 = 16 steps, and the eight bars match the eight chords above.
constexpr auto tyrant =
    "D3:6 D3:2 F3:4 D3 | Eb3:12 Bb2:4 | D3:6 F3:2 A3:4 Ab3 | G3:8 Eb3 |"
    "D3:6 D3:2 F3:4 A3 | Bb3:8 G3:4 Eb3 | F3:6 Db3:2 Bb2:4 Db3 | C#3:8 A2:4 r";

constexpr auto flightChords = "Gm Gm Dm Dm Eb Eb A A";
constexpr auto flight =
    "G5:3 A5 Bb5:2 D6:8 | C#6:2 D6 Bb5:4 G5 r | F5:3 G5 A5:2 D6:8 | G#5:2 A5 F5:4 D5 r |"
    "G5:3 Bb5 G5:2 Eb6:8 | D6:2 Eb6 Bb5:4 G5 r | A5:3 Bb5 A5:2 E5:4 G5 | A5:4 E5 C#5 r";

// Adds the shared drums, horn and marimba to the section handed in, after its tunes have been set.
void stampede(Score& score) {
    score.figure(taiko, "X..x ..X. ..x. X... X..x ..X. ..x. X.xx")
        .figure(highTaiko, "..o. x... oo.. ..xo")
        .figure(greatHorn, "1-.1 -.1- ..1- 1--.")
        .figure(lowMarimba, "a.aa c.aa b.aa c.ba")
        .figure(rattle, "xoo.");
}

}  // namespace

// Menacing, in D minor with a flattened second. It starts afresh at each boss, so it opens with a blast.
Score bossMusic() {
    Score score(138);
    stampede(score.section("Dm Dm Dm Eb", 0.85)
                 .tune(lowHorns, "D3:10 Eb3:2 D3:4 | r:16 | D3:10 Ab3:2 A3:4 | G3:4 r Eb3:3 Eb3 Eb3:2")
                 .tune(horns, "A3:10 Bb3:2 A3:4 | r:16 | A3:10 Eb4:2 D4:4 | Bb3:4 r Bb3:3 Bb3 Bb3:2"));
    stampede(score.section(tyrantChords, 0.84).tune(lowHorns, tyrant).tune(horns, tyrant));
    stampede(score.section(flightChords, 0.8)
                 .tune(panFlute, flight)
                 .figure(chant, wholeBarChord)
                 .figure(lowHorns, "1-.. ..1- .... ...."));
    score.section("Dm Eb Dm A", 0.76)
        .figure(taiko, "X..x .... .... ....")
        .figure(greatHorn, "1--- ---- ---- --..")
        .figure(chant, wholeBarChord)
        .figure(logDrum, "1.11 5.1. 1.11 8.5.")
        .figure(bones, ".... .... cbab a...");
    stampede(score.section(tyrantChords, 0.88)
                 .tune(lowHorns, tyrant)
                 .tune(horns, tyrant, 1)
                 .figure(chant, wholeBarChord)
                 .figure(bones, "d.c. ..d. c... dcba"));
    return score;
}

}  // namespace sound
