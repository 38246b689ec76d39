// The rules of the mix, checked on the finished files as a player's machine decodes them.
#include <gtest/gtest.h>
#include <sndfile.hh>

#include <algorithm>
#include <cmath>
#include <complex>
#include <filesystem>
#include <map>
#include <numbers>
#include <random>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int sampleRate = 44100;
constexpr std::size_t channels = 2;

// Left and right by turns.
using Samples = std::vector<float>;
using Stretch = std::span<const float>;

// Serves two purposes: the least length of each music track, and the list of tracks that count as
// looped.
const std::map<std::string, double> leastMusicSeconds{
    {"shop_new_sfx", 40}, {"menu_new_sfx", 40}, {"gameplay_new_sfx", 75}, {"boss_new_sfx", 40}};

// The one looped sound that is not music, so no least length applies to it.
bool isLooped(const std::string& name) { return leastMusicSeconds.contains(name) || name == "_sun_tower"; }

// Cuts to whole frames before doubling, so the result is even and a stretch of this length never
// splits a left and right pair: 0.002 s is 88.2 frames, cut to 88, or 176 samples.
std::size_t samplesIn(double seconds) { return channels * static_cast<std::size_t>(seconds * sampleRate); }

std::string pathOf(const std::string& name) { return SOUND_FOLDER "/" + name + ".ogg"; }

Samples decode(const std::string& name) {
    SndfileHandle file(pathOf(name));
    // A file that could not be opened reports a rate of 0 and is turned down here too.
    if (file.samplerate() != sampleRate || file.channels() != channels) {
        throw std::runtime_error(name + " is not a 44.1 kHz stereo sound");
    }
    Samples samples(file.frames() * channels);
    // Drops what was not filled; leftover zeros would pass for a silent ending.
    samples.resize(file.read(samples.data(), std::ssize(samples)));
    return samples;
}

// Decodes everything on the first call and keeps it for all tests. The names are separated by
// white space.
const std::map<std::string, Samples>& sounds() {
    static const auto all = [] {
        std::map<std::string, Samples> decoded;
        std::istringstream names(SOUND_NAMES);
        for (std::string name; names >> name;) decoded[name] = decode(name);
        return decoded;
    }();
    return all;
}

// Full scale is 0 dB and half of it about -6 dB. Silence gives minus infinity. The stretch must
// not be empty.
double peakDecibels(Stretch samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return 20 * std::log10(std::max(-lowest, highest));
}

double meanDecibels(Stretch samples) {
    double sum = 0;
    for (const double value : samples) sum += value * value;
    // The mean is of squares, a power, hence 10 and not 20 before the logarithm.
    return 10 * std::log10(sum / static_cast<double>(samples.size()));
}

// Slides a window of 80 ms along in steps of 20 ms and keeps the highest mean. A sound shorter
// than one window yields -100.
double loudestDecibels(Stretch samples) {
    const std::size_t window = samplesIn(0.08);
    double loudest = -100;
    for (std::size_t start = 0; start + window <= samples.size(); start += window / 4) {
        loudest = std::max(loudest, meanDecibels(samples.subspan(start, window)));
    }
    return loudest;
}

// The semitone, counted from 440 Hz, that is strongest in the left channel.
int strongestPitch(Stretch samples) {
    // Sorted by strength, so the last entry is the strongest pitch.
    std::map<double, int> byStrength;
    for (int semitone = -24; semitone <= 36; ++semitone) {
        // The index below counts the samples of both channels, so the turn per index is halved.
        // Semitone 12 stands for 880 Hz.
        const double turn = 2 * std::numbers::pi * 440 * std::exp2(semitone / 12.0) / sampleRate / channels;
        std::complex<double> sum;
        for (std::size_t i = 0; i < samples.size(); i += channels) {
            sum += std::polar(1.0, turn * static_cast<double>(i)) * static_cast<double>(samples[i]);
        }
        byStrength[std::abs(sum)] = semitone;
    }
    return byStrength.rbegin()->second;
}

// Plays a sound at random moments. As in the game, each start cuts the last one short.
void playOften(const std::string& name, double perSecond, std::mt19937& chance, Samples& mix) {
    const Samples& sound = sounds().at(name);
    const std::size_t frame = samplesIn(1 / 60.0);
    // Starting at the end means silence until the first start.
    std::size_t place = sound.size();
    for (std::size_t i = 0; i < mix.size(); ++i) {
        // Starts can fall only on ticks of a sixtieth of a second. At 12 a second the chance is
        // 12000 in 60000, or 0.2 per tick, and 60 ticks make 12. A tick is a whole number of
        // frames, so left stays on left.
        if (i % frame == 0 && static_cast<double>(chance() % 60000) < 1000 * perSecond) place = 0;
        if (place < sound.size()) mix[i] += sound[place++];
    }
}

TEST(Mix, NothingClipsStartsLateOrEndsInAClick) {
    ASSERT_EQ(sounds().size(), 79U);
    for (const auto& [name, samples] : sounds()) {
        SCOPED_TRACE(name);
        const double peak = peakDecibels(samples);
        EXPECT_LE(peak, -1);
        // Within the first 20 ms the sound must come to within 24 dB of its own peak.
        EXPECT_GT(peakDecibels(Stretch(samples).first(samplesIn(0.02))), peak - 24);
        // A loop need not begin or end in silence; its ends are checked where they meet.
        if (isLooped(name)) continue;
        EXPECT_LT(peakDecibels(Stretch(samples).first(channels)), -40);
        EXPECT_LT(peakDecibels(Stretch(samples).last(samplesIn(0.002))), -60);
    }
}

TEST(Mix, LoopsJoinWithoutGapOrClick) {
    const std::size_t near = samplesIn(0.01);
    for (const auto& [name, samples] : sounds()) {
        if (!isLooped(name)) continue;
        SCOPED_TRACE(name);
        // The last 10 ms followed by the first 10 ms, as they are heard when the loop comes round.
        Samples seam(samples.end() - static_cast<std::ptrdiff_t>(near), samples.end());
        seam.insert(seam.end(), samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(near));
        // A gap would show as one side of the seam lying far below the mean of the whole loop.
        EXPECT_GT(meanDecibels(Stretch(seam).first(near)), meanDecibels(samples) - 15);
        EXPECT_GT(meanDecibels(Stretch(seam).last(near)), meanDecibels(samples) - 15);

        // A click is a step across the seam well above the steps on either side of it.
        Samples steps(seam.size());
        // Compares each sample with the one before it in the same channel, two places back. The
        // first pair has no predecessor and stays 0.
        for (std::size_t i = channels; i < seam.size(); ++i) steps[i] = seam[i] - seam[i - channels];
        const double across = peakDecibels(Stretch(steps).subspan(near, channels));
        // The step at the seam itself is cleared, or it would be measured against itself and could
        // never fail.
        std::ranges::fill(std::span(steps).subspan(near, channels), 0);
        EXPECT_LT(across, peakDecibels(steps) + 3);
    }
}

TEST(Mix, MusicIsLongEnoughAndEverythingFitsInTenMegabytes) {
    for (const auto& [name, seconds] : leastMusicSeconds)
        EXPECT_GE(sounds().at(name).size(), samplesIn(seconds)) << name;
    std::uintmax_t bytes = 0;
    for (const auto& [name, samples] : sounds()) bytes += std::filesystem::file_size(pathOf(name));
    EXPECT_LT(bytes, 10'000'000U);
}

TEST(Mix, EveryEffectRisesAboveTheLevelMusic) {
    // Sets the mean of the whole track against the loudest 80 ms of each effect, so a short effect
    // is not marked down for its quiet tail.
    const double music = meanDecibels(sounds().at("gameplay_new_sfx"));
    for (const auto& [name, samples] : sounds()) {
        if (isLooped(name)) continue;
        EXPECT_GT(loudestDecibels(samples), music) << name;
    }
}

TEST(Mix, TheFruitsRiseAndTheLoseJingleFalls) {
    const auto fruitPitch = [](int place) { return strongestPitch(sounds().at("_fruit" + std::to_string(place))); };
    for (int place = 1; place < 5; ++place) EXPECT_LT(fruitPitch(place), fruitPitch(place + 1)) << place;

    const Stretch lose = sounds().at("lose_new_sfx");
    // Compares the first 0.4 s with the stretch from 3.4 to 3.8 s, so the jingle must last at
    // least 3.8 s.
    EXPECT_GT(strongestPitch(lose.first(samplesIn(0.4))), strongestPitch(lose.subspan(samplesIn(3.4), samplesIn(0.4))));
}

TEST(Mix, ACrowdedBattleDoesNotClip) {
    const std::map<std::string, double> playsPerSecond{{"_arrow", 12},
                                                       {"_blood", 12},
                                                       {"_fire", 5},
                                                       {"_flame", 6},
                                                       {"_stone", 4},
                                                       {"_poison", 4},
                                                       {"_stone_ball_hit", 3},
                                                       {"_power_arrow", 1},
                                                       {"_acid_spray", 1},
                                                       {"_tnt", 1},
                                                       {"_earthshaker", 1},
                                                       {"_critical", 1},
                                                       {"_ice", 2},
                                                       {"_root", 0.5},
                                                       {"_dash_blink", 0.5},
                                                       {"_sun_tower", 0.5},
                                                       {"_thunder", 0.05},
                                                       {"_entangle", 0.05},
                                                       {"_incoming", 0.05},
                                                       {"_mother_rex_roar", 0.1},
                                                       {"_btn_tower", 0.5},
                                                       {"_upgrade_tower", 0.1}};
    constexpr double deathsPerSpeciesPerSecond = 0.1;
    for (const char* music : {"gameplay_new_sfx", "boss_new_sfx"}) {
        // Seeded with the default in each round, so a run can be repeated exactly. The sounds draw
        // from it one after another; adding a name or changing the music's length shifts the
        // moments of those that follow.
        std::mt19937 chance;
        // A copy, since the effects are added on top and the decoded sounds are shared by the
        // other tests.
        Samples mix = sounds().at(music);
        for (const auto& [name, rate] : playsPerSecond) playOften(name, rate, chance, mix);
        for (const auto& [name, samples] : sounds()) {
            if (name.ends_with("_died")) playOften(name, deathsPerSpeciesPerSecond, chance, mix);
        }
        RecordProperty(music, std::to_string(peakDecibels(mix)));
        // The sum is kept in floating point and can pass full scale without being cut, so an
        // overload shows as a peak of 0 dB or more.
        EXPECT_LT(peakDecibels(mix), 0) << music;
    }
}

}  // namespace
