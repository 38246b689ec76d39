#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "music/Instrument.h"
#include "music/Notation.h"

namespace sound {

// A composition, written section by section in the forms of Notation.h and performed with a human unevenness.
class Score {
public:
    // Swing delays every second eighth by that share of a step.
    explicit Score(double beatsPerMinute, double swing = 0) : stepSeconds(15 / beatsPerMinute), swing(swing) {}

    // Starts the next section, which has one bar for each word of its chords and is played with the given strength.
    Score& section(std::string_view chordText, double sectionStrength);
    Score& tune(const Instrument& instrument, std::string_view text, int octavesUp = 0);
    Score& figure(const Instrument& instrument, std::string_view text);

    double seconds() const { return timeOf(sectionStart + static_cast<int>(chords.size())); }
    // The performance rings on past the last bar.
    Stereo perform() const;

private:
    struct Line {
        const Instrument* instrument;
        std::vector<Note> notes;
    };

    double timeOf(int step) const;
    void write(const Instrument& instrument, const WrittenNote& note);

    double stepSeconds;
    double swing;
    int sectionStart = 0;
    double strength = 1;
    std::vector<Chord> chords;
    std::map<std::string_view, Line> lines;
};

}  // namespace sound
