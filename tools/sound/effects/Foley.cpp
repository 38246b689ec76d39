/*
 * Builds everyday noises by filtering and shaping a few raw sources: noise, tones and buzzes.
 * Random wandering keeps the longer ones from sounding mechanical, and the sounds made of many
 * small hits scatter copies of a single one, each at its own pitch.
 */
#include "effects/Foley.h"

namespace sound {
namespace {

// Strays up to 0.6 of an octave either way, evenly in pitch rather than in hertz: 1000 becomes
// something between about 660 and 1516.
double around(double hertz) { return hertz * std::exp2(chanceBetween(-0.6, 0.6)); }

Signal unsteadyBuzz(double seconds, const Curve& hertz, double unsteadiness) {
    Signal pitch = wander(seconds, 30);
    for (std::size_t i = 0; i < pitch.size(); ++i) {
        // The signal starts as the random drift and is overwritten by the pitch in place, so each
        // sample has to be read before it is replaced.
        pitch[i] = hertz.at(pitch.progressAt(i)) * (1 + unsteadiness * pitch[i]);
    }
    return buzz(pitch);
}

// Makes a steady noise surge and sink at random.
Signal billowing(Signal signal, double hertz) {
    const Signal surge = wander(signal.seconds(), hertz);
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] *= 1 + 0.9 * surge[i];
    return signal;
}

}  // namespace

Signal thump(double seconds, double hertz) {
    // For 88 Hz the tone starts at 167 and sags to 66.
    return tone(seconds, Curve{1.9, 1.15, 0.95, 0.85, 0.8, 0.75}.times(hertz)).decaying().driven(2);
}

Signal snap(double seconds, double hertz) { return noise(seconds).bandPassed(hertz, 1.1).decaying(); }

Signal whoosh(double seconds, const Curve& hertz, double sharpness) {
    return noise(seconds).bandPassed(hertz, sharpness).lowPassed(hertz.times(3)).shaped({0.1, 1, 0.7, 0.25, 0});
}

Signal rumble(double seconds, const Curve& hertz) {
    // The shape begins at full strength, so the short fade at the end of the chain is needed to
    // avoid a click.
    return billowing(noise(seconds).lowPassed(hertz).highPassed(45), 11)
        .driven(2)
        .shaped({1, 0.7, 0.4, 0.2, 0.07, 0})
        .faded(0.004, 0.01);
}

Signal flames(double seconds, const Curve& hertz) {
    return billowing(noise(seconds).lowPassed(hertz).highPassed(130), 45).shaped({0.3, 1, 0.7, 0.4, 0.15, 0});
}

Signal crackle(int count, double seconds, double hertz) {
    // The recipe draws its pitch inside the lambda, so each snap gets a different one.
    return scattered(count, seconds, [=] { return snap(0.012, around(hertz)); });
}

Signal clatter(Material material, int count, double seconds, double hertz, double ringSeconds) {
    return scattered(count, seconds, [=] { return struck(material, around(hertz), ringSeconds); });
}

Signal bubble(double seconds, double hertz) { return tone(seconds, {hertz, 2.3 * hertz}).decaying(); }

Signal bubbling(int count, double seconds, double hertz) {
    return scattered(count, seconds, [=] { return bubble(0.055, around(hertz)); });
}

Signal creak(double seconds, const Curve& slipsPerSecond, double hertz) {
    const Signal slips = unsteadyBuzz(seconds, slipsPerSecond, 0.3).highPassed(hertz / 2);
    return layered({{slips.bandPassed(hertz, 9)}, {slips.bandPassed(2.3 * hertz, 11), 0.6}}).shaped({0.3, 1, 0.9, 0});
}

// The lips open the tone up as the breath swells, and the horn's bell favours one band of it.
Signal hornCall(double seconds, const Curve& hertz) {
    const Signal lips = unsteadyBuzz(seconds, hertz, 0.008).lowPassed({450, 1700, 1500, 1300, 500});
    return layered({{lips}, {lips.bandPassed(620, 3), 0.8}, {noise(seconds).bandPassed(1100, 2), 0.07}})
        .faded(0.03, seconds / 3);
}

}  // namespace sound
