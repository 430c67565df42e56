/*
 * Checks how channels are mixed and mapped to another layout. The first test mixes single samples
 * in place; the second runs whole converters with equal rates on both sides, so that the mapping
 * alone changes the samples.
 */
#include "tests/lumo2_plugins/audio/Conversion.h"

#include <gtest/gtest.h>

namespace lumo2::samplerateconverter {
namespace {

TEST(ChannelConverter, MixesWithoutLeavingSixteenBits)
{
    // Two samples of the same sign lose their product over full scale from their sum: -16384 and
    // -16384 give -32768 + 8192 = -24576. Samples of opposite sign just add up: 1000 and -3000
    // give -2000. An attenuated source counts for about 0.7071 of itself, cut toward zero, so 1
    // adds nothing to 5 and -32768 becomes -23170.
    const struct {
        std::int16_t target, source;
        bool attenuate;
        int mixed;
    } cases[] = {
        {20000, 20000, false, 27793}, {-16384, -16384, false, -24576}, {1000, -3000, false, -2000},
        {0, -77, false, -77},         {32767, 32767, false, 32767},    {-32768, -32768, false, -32768},
        {32767, 1, false, 32767},     {-32768, -1, false, -32768},     {5, 1, true, 5},
        {0, -32768, true, -23170},
    };
    for (auto [target, source, attenuate, mixed] : cases) {
        // mix writes its result to target, hence the copy of each case.
        CSampleRateConverter::mix(&target, &source, 1, attenuate);
        EXPECT_EQ(target, mixed) << "source " << source;
    }
}

TEST(ChannelConverter, MapsEveryLayout)
{
    const Samples frame = {10007, 12011, 14033, 16057, -18061, 20063, -22067, 24071};
    // The size of expected is the target channel count. With 2 sources and 1 target, 10007 + 12011
    // less 10007 * 12011 / 32768 gives 18350.
    const struct {
        int sources, acmod;
        Samples expected;
    } cases[] = {
        {1, -1, {10007}},
        {1, -1, {10007, 10007}},
        {1, 4, {0, 0, 10007}},
        {1, -1, {0, 0, 10007, 0, 0, 0}},
        {2, -1, {18350}},
        {2, -1, {10007, 12011}},
        {2, -1, {10007, 12011, 0}},
        {2, -1, {10007, 12011, 0, 0, 0, 0}},
        {3, -1, {24525}},
        {3, -1, {16899, 18297}},
        {3, -1, {10007, 12011, 14033}},
        {3, 4, {10007, 12011, 0, 0, 14033, 14033}},
        {3, -1, {10007, 12011, 14033, 0, 0, 0}},
        {4, 5, {22398, 23311}},
        {4, -1, {16899, 19204}},
        {4, -1, {10007, 12011, 14033, 16057}},
        {4, 6, {10007, 12011, 0, 0, 14033, 16057}},
        {4, 5, {10007, 12011, 14033, 0, 16057, 16057}},
        {5, -1, {22398, 5526}},
        {5, -1, {10007, 12011, 14033, 0, 16057, -18061}},
        {6, -1, {22570}},
        {6, -1, {4128, 24562}},
        {6, -1, {-2764, 20998, 14033}},
        {6, -1, {10007, 12011, 14033, 16057, -18061, 20063}},
        {8, -1, {4128, 24562}},
        {8, -1, {10007, 12011, 14033, 16057, -25064, 26662}},
    };
    // Long enough for a vectorised loop and its remainder.
    const auto repeat = [](const Samples& samples, std::size_t count) {
        Samples result;
        for (int i = 0; i < 37; ++i)
            result.insert(result.end(), samples.begin(), samples.begin() + count);
        return result;
    };
    for (const auto& [sources, acmod, expected] : cases) {
        const int targets = static_cast<int>(expected.size());
        const auto converter = makeConverter({8000, sources, 2}, {8000, targets, 2});
        EXPECT_EQ(convert(*converter, repeat(frame, sources), acmod), repeat(expected, targets))
            << sources << " -> " << targets << ", acmod " << acmod;
    }
}

} // namespace
} // namespace lumo2::samplerateconverter
