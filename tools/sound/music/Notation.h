#pragma once

#include <string_view>
#include <vector>

// The three ways in which music is written down. Time is counted in steps, sixteen to the bar. A slip in the writing,
// such as a bar that does not add up, is an error.
namespace sound {

constexpr int stepsPerBar = 16;

struct WrittenNote {
    int step;
    int steps;
    int key;
    double accent = 1;
};

// A major or minor triad.
struct Chord {
    int root;
    bool minor;
};

// One word for each bar, as in "Dm Bb Gm,C": a comma changes chord at the half bar. Gives a chord for each step.
std::vector<Chord> readChords(std::string_view text);

// Notes and rests with their steps, as in "D4:6 F#4:2 r A4:6 | ...". A note without a length repeats the last one.
std::vector<WrittenNote> readTune(std::string_view text);

// One character for each step, repeated for as long as there are chords; spaces are only for the eye.
//   .  silence                    -  holds the last note
//   1 3 5 8  the chord's root, third, fifth and octave, from the root at or above the home key
//   a b c d  the chord's notes upwards from the home key, so that each voice moves little between chords
//   T  the triad a, b and c at once
//   X x o  a hard, a plain and a light beat on the home key
std::vector<WrittenNote> readFigure(std::string_view text, const std::vector<Chord>& chords, int home);

constexpr std::string_view wholeBarChord = "T--- ---- ---- ----";
constexpr std::string_view halfBarChords = "T--- ----";

}  // namespace sound
