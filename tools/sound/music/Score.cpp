/*
 * Gathers notes into one line for each instrument, then plays and mixes the lines. section has to
 * come before tune and figure, whose notes are placed from its start and must fit within its
 * chords. Both hand their notes to write, which checks them and turns steps into seconds and
 * accents into strengths. No sound is made until perform.
 */
#include "music/Score.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "audio/Mastering.h"
#include "audio/Sources.h"

namespace sound {
namespace {

constexpr int stepsPerBeat = 4;
constexpr double timingSlack = 0.005;
constexpr double breathSeconds = 0.02;
constexpr double echoSeconds = 1.7;

// Players lean on the first beat of the bar and lighten what falls between beats.
double metricWeight(int step) {
    if (step % stepsPerBar == 0) return 1;
    if (step % stepsPerBeat == 0) return 0.95;
    return step % 2 == 0 ? 0.9 : 0.85;
}

// Each four bars swell towards their middle.
double phraseSwell(int step) {
    constexpr int phraseSteps = 4 * stepsPerBar;
    return 0.95 + 0.07 * std::sin(std::numbers::pi * (step % phraseSteps) / phraseSteps);
}

}  // namespace

Score& Score::section(std::string_view chordText, double sectionStrength) {
    // chords still holds the previous section here, so its length must be added before it is
    // replaced. The first call adds 0.
    sectionStart += static_cast<int>(chords.size());
    chords = readChords(chordText);
    strength = sectionStrength;
    return *this;
}

Score& Score::tune(const Instrument& instrument, std::string_view text, int octavesUp) {
    for (WrittenNote note : readTune(text)) {
        // The shift comes before the range check in write, so the range applies to the key that is
        // really played.
        note.key += 12 * octavesUp;
        write(instrument, note);
    }
    return *this;
}

Score& Score::figure(const Instrument& instrument, std::string_view text) {
    for (const WrittenNote& note : readFigure(text, chords, instrument.home)) write(instrument, note);
    return *this;
}

double Score::timeOf(int step) const {
    // The sixteenths move by half as much as the eighth between them, which keeps them midway:
    // with a swing of 0.5, steps 0 to 3 fall at 0, 1.25, 2.5 and 3.25.
    constexpr double swingShares[stepsPerBeat] = {0, 0.5, 1, 0.5};
    return (step + swing * swingShares[step % stepsPerBeat]) * stepSeconds;
}

void Score::write(const Instrument& instrument, const WrittenNote& note) {
    const std::string name(instrument.name);
    if (note.key < instrument.lowest || note.key > instrument.highest) {
        throw std::runtime_error("key " + std::to_string(note.key) + " is out of the range of the " + name);
    }
    if (note.step + note.steps > std::ssize(chords)) throw std::runtime_error("the " + name + " overruns its section");

    const int step = sectionStart + note.step;
    // The slack could put a note on step 0 before the recording begins.
    const double start = std::max(0.0, timeOf(step) + chanceBetween(-timingSlack, timingSlack));
    // The next note may start up to 0.005 seconds early, so a gap of at least 0.015 remains.
    // Without it, the release could let go of a repeated key that has just been pressed again.
    const double end = timeOf(step + note.steps) - breathSeconds;
    // The swell counts from the start of the section, so each section begins a new phrase.
    const double touch = note.accent * metricWeight(step) * phraseSwell(note.step) * chanceBetween(0.95, 1.05);
    // An instrument keeps one line through all sections. The line holds a view of its name and a
    // pointer to it, so the instrument must outlive the score.
    Line& line = lines.try_emplace(instrument.name, Line{&instrument, {}}).first->second;
    line.notes.push_back({start, end - start, note.key, strength * touch});
}

// Each line is measured and brought to its instrument's level, so the balance does not hang on the font's own.
Stereo Score::perform() const {
    Stereo performance;
    Signal echoing;
    for (const auto& [name, line] : lines) {
        const Signal played = line.instrument->play(line.notes);
        const Stereo placed = Stereo::placed(played, line.instrument->pan);
        // One gain serves the whole line, which preserves the contrast between sections. A line
        // measured at -20 with a level of -4 is raised by 16 decibels.
        const double gain = gainOf(line.instrument->level - sustainedLoudness(placed));
        performance.add(placed, gain);
        echoing.add(played, gain * line.instrument->echo);
    }
    performance.add(echoesOf(echoing, echoSeconds));
    return performance;
}

}  // namespace sound
