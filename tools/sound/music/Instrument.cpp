/*
 * Turns a list of notes into one mono recording for a single instrument. Most kinds go through a
 * Sampler, which drives FluidSynth offline: playSampled sorts key presses and releases by time,
 * then alternates between recording up to an event and sending it. The log drum skips FluidSynth
 * and is summed from synthesised strokes. Panning, level and echo are left to Score::perform.
 */
#include "music/Instrument.h"

#include <fluidsynth.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

#include "audio/Sources.h"

namespace sound {
namespace {

// SoundFont files keep their drum kits in bank 128. Within a kit the key picks the drum, not a
// pitch.
constexpr int drumKitBank = 128;
constexpr double ringOutSeconds = 2.5;

// FluidSynth, set up to play one instrument of the sound font, dry.
class Sampler {
public:
    Sampler(int bank, int program) {
        fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
        // Score::perform adds one echo for the whole band, so the synth's own effects would put a
        // second room around each instrument.
        fluid_settings_setint(settings.get(), "synth.reverb.active", 0);
        fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
        // Unpacking the whole font takes seconds; this unpacks only the chosen instrument.
        fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
        synth.reset(new_fluid_synth(settings.get()));
        const int font = fluid_synth_sfload(synth.get(), SOUND_FONT, 0);
        if (font == FLUID_FAILED || fluid_synth_program_select(synth.get(), 0, font, bank, program) != FLUID_OK) {
            throw std::runtime_error("an instrument cannot be loaded from " SOUND_FONT);
        }
    }

    // A strength of 0 lets go of the key.
    void press(int key, double strength) {
        // A hard beat can arrive with a strength above 1: 1.07 would give 135, but MIDI velocities
        // end at 127.
        fluid_synth_noteon(synth.get(), 0, key, std::min(127, static_cast<int>(127 * strength)));
    }

    void recordUntil(double seconds, Signal& recording) {
        // Times must not run backwards between calls, because count is unsigned and would wrap if
        // the recording shrank. Presses within the same sample give a count of 0 and need no
        // rendering.
        const std::size_t start = recording.size();
        recording.resize(samplesIn(seconds));
        const std::size_t count = recording.size() - start;
        if (count == 0) return;
        std::vector<float> left(count);
        std::vector<float> right(count);
        fluid_synth_write_float(synth.get(), static_cast<int>(count), left.data(), 0, 1, right.data(), 0, 1);
        for (std::size_t i = 0; i < count; ++i) recording[start + i] = left[i] + right[i];
    }

private:
    // Declared before synth so that it is destroyed after it, as the synth needs its settings for
    // as long as it lives.
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings{new_fluid_settings(),
                                                                            delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth{nullptr, delete_fluid_synth};
};

Signal playSampled(const Instrument& instrument, const std::vector<Note>& notes) {
    // Ordered by time, with equal times kept in the order of insertion. A strength of 0 marks a
    // release, which only held instruments get.
    std::multimap<double, std::pair<int, double>> presses;
    for (const Note& note : notes) {
        presses.insert({note.start, {note.key, note.strength}});
        if (instrument.kind == Instrument::Kind::held) presses.insert({note.start + note.seconds, {note.key, 0}});
    }
    Sampler sampler(instrument.kind == Instrument::Kind::kit ? drumKitBank : 0, instrument.program);
    Signal recording;
    for (const auto& [time, press] : presses) {
        sampler.recordUntil(time, recording);
        sampler.press(press.first, press.second);
    }
    sampler.recordUntil(recording.seconds() + ringOutSeconds, recording);
    return recording.faded(secondsAt(1), ringOutSeconds / 2);
}

Signal playLogDrum(const std::vector<Note>& notes) {
    constexpr double ringSeconds = 0.3;
    Signal recording;
    for (const Note& note : notes) {
        // The gain is the square of the strength, so 0.8 sounds at 0.64. The written length is
        // ignored, since each stroke rings for the same time.
        recording.add(struck(hollowLog, hertzOf(note.key), ringSeconds), note.strength * note.strength, note.start);
    }
    return recording;
}

}  // namespace

Signal Instrument::play(const std::vector<Note>& notes) const {
    return kind == Kind::log ? playLogDrum(notes) : playSampled(*this, notes);
}

}  // namespace sound
