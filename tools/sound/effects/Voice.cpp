#include "effects/Voice.h"

#include "audio/Sources.h"

namespace sound {
namespace {

// A resonance of a man's mouth, in hertz when it is closed and when it gapes.
struct Formant {
    double closed;
    double open;
    double strength;
};
constexpr Formant formants[] = {{320, 850, 1}, {800, 1450, 0.8}, {2300, 2700, 0.45}, {3300, 3700, 0.2}};

// No living voice holds a pitch: it drifts, and a rasping one jitters too.
Signal pitchOf(const Voice& voice, const Call& call) {
    const Signal drift = wander(call.seconds, 14);
    const Signal jitter = wander(call.seconds, 220);
    Signal pitch = tone(call.seconds, voice.trillHertz);
    for (std::size_t i = 0; i < pitch.size(); ++i) {
        const double bend = 0.1 * voice.trillDepth * pitch[i] + 0.025 * drift[i] + 0.13 * voice.rasp * jitter[i];
        pitch[i] = voice.hertz * call.melody.at(pitch.progressAt(i)) * (1 + bend);
    }
    return pitch;
}

Signal cordsOf(const Voice& voice, const Call& call) {
    const Signal pitch = pitchOf(voice, call);
    const Signal air = noise(call.seconds).lowPassed(4500 / voice.throat).normalised();
    const Signal rattle = wander(call.seconds, 70);
    Signal cords = buzz(pitch);
    cords.add(buzz(pitch.shaped(0.5)), 0.7 * voice.rasp);
    for (std::size_t i = 0; i < cords.size(); ++i) {
        // Breath escapes in puffs, as the cords open, which binds it to the voice instead of hissing beside it.
        cords[i] += 1.6 * voice.breath * air[i] * (1 + 0.6 * cords[i]);
        cords[i] *= 1 + voice.rasp * rattle[i];
    }
    return cords.fluttering(voice.trillHertz, voice.trillDepth);
}

Signal throughMouth(const Signal& cords, const Voice& voice, const Call& call) {
    constexpr double sharpness = 4.5;
    constexpr double chestStrength = 0.3;
    Signal heard = cords.lowPassed(1.5 * voice.hertz).normalised().shaped(chestStrength);
    for (const Formant& formant : formants) {
        const Curve hertz =
            call.mouth.times(formant.open - formant.closed).plus(formant.closed).times(1 / voice.throat);
        heard.add(cords.bandPassed(hertz, sharpness).normalised(), formant.strength);
    }
    return heard;
}

}  // namespace

Signal Voice::utter(const Call& call) const {
    return throughMouth(cordsOf(*this, call), *this, call)
        .driven(1 + 1.2 * rasp)
        .shaped(call.effort)
        .faded(0.008, call.seconds / 8);
}

}  // namespace sound
