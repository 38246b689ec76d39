/*
 * Parses the three kinds of written music into steps and MIDI keys. readChords gives one chord for
 * each step, and readFigure needs that list because the chord under a symbol decides its keys.
 * readTune stands apart, as its notes name their keys outright. Steps count from the start of the
 * text, so the caller adds the offset of its section.
 */
#include "music/Notation.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>
#include <string>

namespace sound {
namespace {

constexpr int octave = 12;

void require(bool holds, std::string_view fault, std::string_view text) {
    if (!holds) throw std::runtime_error(std::string(fault) + " in \"" + std::string(text) + '"');
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; std::getline(stream, word, separator);) {
        // Empty pieces are dropped, so doubled spaces and the spaces around a bar line do no harm.
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

// Semitones above C of the note name that starts the word.
int pitchClassOf(std::string_view word) {
    // The position in the string is the pitch class, with spaces standing in for the black keys: E
    // is at 4, F at 5 and B at 11. Bb then gives 10.
    const std::size_t natural = std::string_view("C D EF G A B").find(word.front());
    require(natural != std::string_view::npos, "unknown note", word);
    const std::string_view accidental = word.substr(1, 1);
    return static_cast<int>(natural) + (accidental == "#" ? 1 : 0) - (accidental == "b" ? 1 : 0);
}

// The last character is a one-digit octave. C4 gives 0 + 12 * 5 = 60, middle C.
int keyOf(std::string_view name) { return pitchClassOf(name) + octave * (name.back() - '0' + 1); }

// The remainder of a negative number is negative in C++, hence the second addition. For home 67
// and C, -67 % 12 is -7, which becomes 5 and gives key 72.
int atOrAbove(int home, int pitchClass) { return home + ((pitchClass - home) % octave + octave) % octave; }

std::vector<int> keysOf(char symbol, const Chord& chord, int home) {
    const int root = atOrAbove(home, chord.root);
    const int third = root + (chord.minor ? 3 : 4);
    const int fifth = root + 7;
    // The chord is folded into the octave above home and sorted, whichever note ends up lowest.
    // From home 55, Am gives 57, 60, 64 and F gives 57, 60, 65, so only one voice moves. The
    // digits skip this folding and stay stacked on the root.
    std::array close{root, atOrAbove(home, third), atOrAbove(home, fifth)};
    std::ranges::sort(close);
    switch (symbol) {
        case '1': return {root};
        case '3': return {third};
        case '5': return {fifth};
        case '8': return {root + octave};
        case 'a': return {close[0]};
        case 'b': return {close[1]};
        case 'c': return {close[2]};
        case 'd': return {close[0] + octave};
        case 'T': return {close.begin(), close.end()};
        case 'X':
        case 'x':
        case 'o': return {home};
        case '.':
        case '-': return {};
        default: throw std::runtime_error(std::string("unknown symbol ") + symbol);
    }
}

double accentOf(char symbol) {
    if (symbol == 'X') return 1.15;
    return symbol == 'o' ? 0.68 : 1;
}

}  // namespace

std::vector<Chord> readChords(std::string_view text) {
    std::vector<Chord> chords;
    for (const std::string& bar : split(text, ' ')) {
        const std::vector<std::string> names = split(bar, ',');
        require(names.size() <= 2, "too many chords", bar);
        for (const std::string& name : names) {
            // One name fills 16 steps and two fill 8 each. Three would get 5 each and leave the
            // bar a step short, so they are refused above.
            chords.insert(chords.end(), stepsPerBar / names.size(), {pitchClassOf(name), name.ends_with('m')});
        }
    }
    return chords;
}

std::vector<WrittenNote> readTune(std::string_view text) {
    std::vector<WrittenNote> notes;
    int step = 0;
    int steps = 0;
    for (const std::string& bar : split(text, '|')) {
        const int barEnd = step + stepsPerBar;
        for (const std::string& word : split(bar, ' ')) {
            const std::vector<std::string> fields = split(word, ':');
            // The length lives outside both loops and stays in force, even across bar lines, until
            // another is given. In "D4:6 A3:2 D4 E4 F4:4" the steps are 6 + 2 + 2 + 2 + 4 = 16.
            if (fields.size() > 1) steps = std::stoi(fields[1]);
            if (fields[0] != "r") notes.push_back({step, steps, keyOf(fields[0])});
            step += steps;
        }
        require(step == barEnd, "wrong number of steps", bar);
    }
    return notes;
}

std::vector<WrittenNote> readFigure(std::string_view text, const std::vector<Chord>& chords, int home) {
    std::string symbols(text);
    std::erase(symbols, ' ');
    // The pattern must fit a whole number of times: 128 steps take a pattern of 64 but not of 48.
    // The test for emptiness comes first, as it keeps the remainder from dividing by zero.
    require(!symbols.empty() && chords.size() % symbols.size() == 0, "wrong number of steps", text);
    std::vector<WrittenNote> notes;
    for (std::size_t step = 0; step < chords.size(); ++step) {
        const std::size_t place = step % symbols.size();
        // Dashes that run to the end of the pattern give npos, which min cuts to the pattern's
        // length, so "T--- ----" lasts 8 steps. A note cannot be held into the next repeat, and it
        // keeps the chord of its first step.
        const std::size_t end = std::min(symbols.find_first_not_of('-', place + 1), symbols.size());
        for (const int key : keysOf(symbols[place], chords[step], home)) {
            notes.push_back({static_cast<int>(step), static_cast<int>(end - place), key, accentOf(symbols[place])});
        }
    }
    return notes;
}

}  // namespace sound
