/*
 * Checks the resampler from 44100 Hz to many rates. Tones measure its noise against an ideal sine,
 * and random input is compared sample by sample with filterPlainly, a slow model that uses the
 * same filter bank. Further tests cut the input into blocks, end it with processLast, look at
 * frames where input and output times coincide and drive the filter past the 16-bit range. The
 * random generators keep their default seed, so each run sees the same input.
 */
#include "lumo2_plugins/audio/FilterBank.h"
#include "tests/lumo2_plugins/audio/Conversion.h"
#include "tests/support/StartingLine.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <thread>

#include <gtest/gtest.h>

namespace lumo2::samplerateconverter {
namespace {

constexpr int kRate = 44100;
// One decibel below full scale, about 29204.
const double kAmplitude = 32767 * std::pow(10.0, -1 / 20.0);

Samples resample(const Samples& input, int rate)
{
    return convert(*makeConverter({kRate, 1, 2}, {rate, 1, 2}), input);
}

double sine(double frequency, std::size_t frame, int rate)
{
    return kAmplitude * std::sin(2 * std::numbers::pi * frequency * frame / rate);
}

TEST(Resampler, KeepsNoiseAndAliasesLow)
{
    // A gain of 0 marks a tone that must vanish: 18000 Hz lies above 11025 Hz, half the target
    // rate, and would come back as an alias.
    const struct {
        int rate;
        double frequency, gain, decibelsBelowTone;
    } cases[] = {
        {48000, 1000, 1, 84}, {48000, 10000, 1, 67}, {22050, 18000, 0, 90}, {8000, 1000, 1, 80}, {192000, 1000, 1, 84},
    };
    for (const auto& [rate, frequency, gain, decibelsBelowTone] : cases) {
        Samples input(kRate / 2);
        for (std::size_t i = 0; i < input.size(); ++i)
            input[i] = static_cast<std::int16_t>(std::lround(sine(frequency, i, kRate)));
        const Samples output = resample(input, rate);

        // Nothing is fitted: a delay, a drift or a wrong gain counts as noise.
        const std::size_t onset = 100;
        // The frames before the onset still take in the silence ahead of the input and are left
        // out.
        double noise = 0;
        for (std::size_t i = onset; i < output.size(); ++i)
            noise += std::pow(output[i] - gain * sine(frequency, i, rate), 2) / (output.size() - onset);
        // A sine has half its squared amplitude as power. At 84 dB, noise may reach about 1.3
        // sample steps RMS.
        EXPECT_GE(10 * std::log10(kAmplitude * kAmplitude / 2 / noise), decibelsBelowTone)
            << frequency << " Hz at " << rate;
    }
}

TEST(Resampler, GivesTheSameSamplesHoweverTheInputIsCut)
{
    std::minstd_rand random;
    Samples input(2 * 12000);
    std::ranges::generate(input, [&] { return static_cast<std::int16_t>(random()); });

    for (const int rate : {1000, 8000, 22050, 44099, 48000, 96000, 192000, 767999}) {
        const auto converter = makeConverter({kRate, 2, 2}, {rate, 2, 2});
        Samples joined;
        for (auto next = input.begin(); next != input.end();) {
            // Cuts 1 to 150 frames at a time; the factor 2 keeps both channels of a frame
            // together.
            const auto end = next + std::min<std::ptrdiff_t>(2 * (1 + random() % 150), input.end() - next);
            std::ranges::copy(convert(*converter, Samples(next, end)), std::back_inserter(joined));
            next = end;
        }
        EXPECT_TRUE(joined == convert(*makeConverter({kRate, 2, 2}, {rate, 2, 2}), input)) << rate;

        // Output may lag behind the input, as the last frames wait for input that the filter still
        // needs, but by at most nine frames of the lower rate.
        const double missingSeconds = 12000.0 / kRate - joined.size() / 2.0 / rate;
        EXPECT_GE(missingSeconds, 0) << rate;
        EXPECT_LE(missingSeconds, 9.0 / std::min(rate, kRate)) << rate;
    }
}

/// One channel filtered output frame by output frame, with nothing but the bank and exact arithmetic.
Samples filterPlainly(const Samples& input, int rate)
{
    const FilterBank bank(kRate, rate);
    // Silence before the input lets the first output frame centre its filter on input frame 0.
    Samples padded(bank.getCentre(), 0);
    padded.insert(padded.end(), input.begin(), input.end());

    // Time runs in whole ticks so that nothing drifts. An input frame has rate * kPhaseCount ticks
    // and an output frame kRate * kPhaseCount, so at 48000 Hz each output frame moves 44100 /
    // 48000 = 0.91875 input frames on.
    const std::int64_t ticksPerPhase = rate;
    const std::int64_t ticksPerInputFrame = ticksPerPhase * FilterBank::kPhaseCount;
    const std::int64_t ticksPerOutputFrame = std::int64_t{kRate} * FilterBank::kPhaseCount;
    Samples output;
    // Starting half a phase late makes the division below round to the nearest phase.
    for (std::int64_t ticks = ticksPerPhase / 2;; ticks += ticksPerOutputFrame) {
        const std::int64_t frame = ticks / ticksPerInputFrame;
        if (frame + bank.getRowLength() > std::ssize(padded))
            return output;
        // What is left of the input frame, in whole phases, picks the row.
        const std::int16_t* row = bank.getRows() + ticks % ticksPerInputFrame / ticksPerPhase * bank.getRowLength();
        // The bank's taps are stored negated, so the sum is subtracted below; the half added there
        // makes the shift round to nearest.
        std::int64_t negatedSum = 0;
        for (int column = 0; column < bank.getRowLength(); ++column)
            negatedSum += row[column] * padded[frame + column];
        const std::int64_t sample = ((1 << (FilterBank::kFractionBits - 1)) - negatedSum) >> FilterBank::kFractionBits;
        output.push_back(static_cast<std::int16_t>(std::clamp<std::int64_t>(sample, INT16_MIN, INT16_MAX)));
    }
}

Samples samplesOfChannel(const Samples& frames, int channel, int channels)
{
    Samples samples;
    for (std::size_t i = channel; i < frames.size(); i += channels)
        samples.push_back(frames[i]);
    return samples;
}

TEST(Resampler, GivesWhatAPlainFilterGivesInEveryChannel)
{
    std::minstd_rand random;
    // Rates that halve, that repeat their taps after a few frames or after many, and that never do within a block;
    // lengths that leave each kernel's last few frames over.
    for (const int rate : {22050, 48000, 96000, 8000, 44099}) {
        for (const auto& [channels, frames] : {std::pair{1, 4999}, {1, 5002}, {2, 5000}, {2, 5001}, {3, 5003}}) {
            Samples input(static_cast<std::size_t>(channels) * frames);
            std::ranges::generate(input, [&] { return static_cast<std::int16_t>(random()); });
            const Samples output = convert(*makeConverter({kRate, channels, 2}, {rate, channels, 2}), input);

            for (int channel = 0; channel < channels; ++channel) {
                EXPECT_TRUE(samplesOfChannel(output, channel, channels)
                            == filterPlainly(samplesOfChannel(input, channel, channels), rate))
                    << rate << " Hz, " << frames << " frames, channel " << channel << " of " << channels;
            }
        }
    }
}

TEST(Resampler, EndsWhereTheLastBlockEnds)
{
    std::minstd_rand random;
    for (const int rate : {8000, 22050, 44099, 48000, 192000}) {
        for (const int channels : {1, 2, 3}) {
            const int frames = 9000 + static_cast<int>(random() % 100);
            Samples input(static_cast<std::size_t>(channels) * frames);
            std::ranges::generate(input, [&] { return static_cast<std::int16_t>(random()); });
            // The frames whose time lies before the end of the input.
            const auto outputFrames = static_cast<std::size_t>(std::ceil(static_cast<double>(frames) * rate / kRate));

            // The last block holds the end of the input, or nothing at all.
            for (const int split : {5000, frames}) {
                const auto converter = makeConverter({kRate, channels, 2}, {rate, channels, 2});
                const auto end = input.begin() + static_cast<std::ptrdiff_t>(channels) * split;
                Samples output = convert(*converter, Samples(input.begin(), end));
                const Samples last(end, input.end());
                const Samples tail = samplesOf(
                    *converter->processLast(last.data(), static_cast<int>(last.size() * sizeof(std::int16_t)), -1));
                output.insert(output.end(), tail.begin(), tail.end());
                ASSERT_EQ(output.size(), outputFrames * channels) << rate << " Hz, " << channels << " channels";
                EXPECT_DOUBLE_EQ(converter->getTime(), static_cast<double>(outputFrames) / rate) << rate;

                for (int channel = 0; channel < channels; ++channel) {
                    Samples silenceAfter = samplesOfChannel(input, channel, channels);
                    // Silence after the input lets the plain filter run past its end, and the
                    // result is then cut to the frames expected.
                    silenceAfter.resize(frames + 100);
                    Samples expected = filterPlainly(silenceAfter, rate);
                    expected.resize(outputFrames);
                    EXPECT_TRUE(samplesOfChannel(output, channel, channels) == expected)
                        << rate << " Hz, channel " << channel << " of " << channels << ", split at " << split;
                }
            }
        }
    }
}

TEST(Resampler, HitsTheInputFramesWhereTheRatesMeet)
{
    std::minstd_rand random;
    Samples input(kRate);
    std::ranges::generate(input, [&] { return static_cast<std::int16_t>(random()); });

    const Samples output = resample(input, 48000);
    // 44100 / 48000 is 147 / 160, so every 160th output frame falls on an input frame and must
    // equal it.
    for (std::size_t meeting = 0; meeting * 160 < output.size(); ++meeting)
        ASSERT_EQ(output[meeting * 160], input[meeting * 147]) << meeting;
}

TEST(Resampler, SaturatesOnTheWorstInput)
{
    // Between the two equal samples in the middle, every product of the filter has the same sign.
    for (const int sign : {1, -1}) {
        Samples input(200);
        // Signs alternate outward from the equal pair at 99 and 100.
        for (int i = 0; i < 100; ++i)
            input[100 + i] = input[99 - i] = (i % 2 == 0) == (sign > 0) ? INT16_MAX : INT16_MIN;

        // Each output frame looked at lies close to input time 99.5: at 43000 Hz, frame 97 lies at
        // 99.48. Its sum leaves 16 bits and must be clamped, not wrapped.
        for (const int rate : {88200, 44000, 43000})
            EXPECT_EQ(resample(input, rate).at(std::lround(99.5 * rate / kRate)), input[100]) << rate;
    }
}

} // namespace
} // namespace lumo2::samplerateconverter
