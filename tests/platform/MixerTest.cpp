/*
 * Feeds the mixer short 16-bit sounds and compares the stereo samples it adds to a stream in
 * memory. Sounds are started before the first mix. A mixer carries its sounds on from one mix to
 * the next, which the fade check relies on.
 */
#include <gmock/gmock.h>

#include "platform/Mixer.h"

using testing::Each;
using testing::ElementsAre;

namespace {

using Samples = std::vector<std::int16_t>;

Samples mixed(Mixer& mixer, int frames, std::int16_t music = 0) {
    Samples stream(std::size_t{2} * frames, music);
    mixer.mixInto(stream);
    return stream;
}

TEST(Mixer, PlaysOnceOrLoopsWithoutAGapOverTheMusic) {
    const Samples once{100, 200};
    const Samples loop{1, 2, 3, 4};
    Mixer mixer;
    mixer.start({1}, once, false);
    mixer.start({2}, loop, true);
    // The single frame adds 100 and 200 once, the loop runs 1 2, 3 4, 1 2, and the music adds 10
    // throughout: 10 + 100 + 1 = 111.
    EXPECT_THAT(mixed(mixer, 3, 10), ElementsAre(111, 212, 13, 14, 11, 12));
    EXPECT_FALSE(mixer.isPlaying({1}));
    EXPECT_TRUE(mixer.isPlaying({2}));
}

TEST(Mixer, NoSoundIsDroppedAndACrowdIsTurnedDownWithoutLosingItsShape) {
    const Samples loud{1000, -500};
    Mixer mixer;
    for (int id = 1; id <= 200; ++id) mixer.start({id}, loud, true);
    const Samples out = mixed(mixer, 100);
    EXPECT_TRUE(mixer.isPlaying({1}) && mixer.isPlaying({200}));
    // The plain sum would be 200 * 1000, far beyond 16 bits; both sides must shrink alike to stay
    // at two to minus one.
    EXPECT_NEAR(out[198], 32000, 1);
    EXPECT_NEAR(out[199], -16000, 1);
}

TEST(Mixer, StoppingAndMutingFadeQuicklyInsteadOfClicking) {
    const Samples hum{10000, 10000};
    for (const bool mute : {false, true}) {
        Mixer mixer;
        mixer.start({1}, hum, true);
        mute ? mixer.setVolume(0) : mixer.stop({1});
        EXPECT_EQ(mixer.isPlaying({1}), mute);
        // The second frame has lost under 2 %, yet 10 ms later nothing is left.
        EXPECT_GT(mixed(mixer, Mixer::sampleRate / 100)[2], 9800);
        EXPECT_THAT(mixed(mixer, 10), Each(0));
    }
}

}  // namespace
