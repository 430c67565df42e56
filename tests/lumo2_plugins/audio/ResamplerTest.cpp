#include "tests/lumo2_plugins/audio/Conversion.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include <gtest/gtest.h>

namespace lumo2::samplerateconverter {
namespace {

constexpr int kRate = 44100;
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
        double noise = 0;
        for (std::size_t i = onset; i < output.size(); ++i)
            noise += std::pow(output[i] - gain * sine(frequency, i, rate), 2) / (output.size() - onset);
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
            const auto end = next + std::min<std::ptrdiff_t>(2 * (1 + random() % 150), input.end() - next);
            std::ranges::copy(convert(*converter, Samples(next, end)), std::back_inserter(joined));
            next = end;
        }
        EXPECT_TRUE(joined == convert(*makeConverter({kRate, 2, 2}, {rate, 2, 2}), input)) << rate;

        const double missingSeconds = 12000.0 / kRate - joined.size() / 2.0 / rate;
        EXPECT_GE(missingSeconds, 0) << rate;
        EXPECT_LE(missingSeconds, 9.0 / std::min(rate, kRate)) << rate;
    }
}

TEST(Resampler, HitsTheInputFramesWhereTheRatesMeet)
{
    std::minstd_rand random;
    Samples input(kRate);
    std::ranges::generate(input, [&] { return static_cast<std::int16_t>(random()); });

    const Samples output = resample(input, 48000);
    for (std::size_t meeting = 0; meeting * 160 < output.size(); ++meeting)
        ASSERT_EQ(output[meeting * 160], input[meeting * 147]) << meeting;
}

TEST(Resampler, SaturatesOnTheWorstInput)
{
    // Between the two equal samples in the middle, every product of the filter has the same sign.
    for (const int sign : {1, -1}) {
        Samples input(200);
        for (int i = 0; i < 100; ++i)
            input[100 + i] = input[99 - i] = (i % 2 == 0) == (sign > 0) ? INT16_MAX : INT16_MIN;

        for (const int rate : {88200, 44000, 43000})
            EXPECT_EQ(resample(input, rate).at(std::lround(99.5 * rate / kRate)), input[100]) << rate;
    }
}

} // namespace
} // namespace lumo2::samplerateconverter
