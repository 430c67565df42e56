/*
 * Checks the converter as a whole: the sample widths it reads and writes, the times it stamps on
 * chunks, how it flushes, and what it refuses. Converters are built by makeConverter and fed
 * through process, often by way of convert. Some state lives on between calls, namely the time and
 * the input that the filter still needs, so several tests compare a used converter with a new one
 * given the same block.
 */
#include "core/errors/CError.h"
#include "core/errors/COutOfmemoryException.h"
#include "tests/lumo2_plugins/audio/Conversion.h"
#include "tests/support/Errors.h"
#include "tests/support/Text.h"

#include <gtest/gtest.h>

namespace lumo2::samplerateconverter {
namespace {

using namespace orlo;
using audio::kCDFormat;
using audio::PcmFormat;
using Bytes = std::vector<std::uint8_t>;

TEST(SampleRateConverter, ReadsWholeFramesOfEveryWidth)
{
    // Bytes are little-endian, and 8-bit samples are unsigned: 255 becomes (255 - 128) * 256 =
    // 32512. Wider samples keep their upper two bytes, so FF 34 12 gives 0x1234. Bytes at the end
    // that do not fill a frame of two channels are dropped.
    const struct {
        int width;
        Bytes input;
        Samples expected;
    } cases[] = {
        {1, {0, 128, 255, 129, 7}, {-32768, 0, 32512, 256}},
        {2, {0x34, 0x12, 0xFF, 0xFF, 7, 7, 7}, {0x1234, -1}},
        {3, {0xFF, 0x34, 0x12, 0x01, 0x00, 0x80, 7}, {0x1234, -32768}},
        {4, {0xFF, 0xFF, 0x34, 0x12, 0x01, 0x02, 0xFE, 0xFF}, {0x1234, -2}},
        {2, {7, 7, 7}, {}},
    };
    for (const auto& [width, input, expected] : cases)
        EXPECT_EQ(convert(*makeConverter({8000, 2, width}, {8000, 2, 2}), input), expected) << width;
}

TEST(SampleRateConverter, WritesEightBitAndPlanarOutput)
{
    const Samples input = {-32768, 0, 32767, 129, 128, -129};
    for (const int channels : {1, 2, 3}) {
        // The expected bytes follow (sample + 32768) * 255 / 65536, rounded down: 128 gives
        // 127.998, so 127.
        EXPECT_EQ(convert<std::uint8_t>(*makeConverter({8000, channels, 2}, {8000, channels, 1}), input),
                  (Bytes{0, 127, 254, 128, 127, 126}));
    }
    // Planar output holds the whole first channel, then the second.
    EXPECT_EQ(convert(*makeConverter(kCDFormat, kCDFormat, true), input), (Samples{-32768, 32767, 128, 0, 129, -129}));
}

TEST(SampleRateConverter, StampsChunksFromTheLastTimeOffset)
{
    const auto converter = makeConverter(kCDFormat, {48000, 2, 2});
    const Samples block(2 * 1000);
    for (const double start : {0.0, 10.0}) {
        // At 0 the offset is left unset, as a new converter starts there.
        if (start > 0)
            converter->setTimeOffset(start);
        const auto first = converter->process(block.data(), 4000, kAnyAcmod);
        const auto second = converter->process(block.data(), 4000, kAnyAcmod);
        EXPECT_EQ(first->getTime(), start);
        // Four bytes make one stereo frame of 16 bits.
        EXPECT_DOUBLE_EQ(second->getTime(), start + first->getSize() / 4 / 48000.0);
    }
}

TEST(SampleRateConverter, ConvertsAfterATimeOffsetAsANewConverterWould)
{
    Samples before(2 * 3000), after(2 * 5000);
    for (std::size_t i = 0; i < before.size(); ++i)
        before[i] = static_cast<std::int16_t>(i * 7919);
    for (std::size_t i = 0; i < after.size(); ++i)
        after[i] = static_cast<std::int16_t>(i * 104729);

    for (const int rate : {8000, 22050, 44100, 48000, 96000}) {
        const auto converter = makeConverter(kCDFormat, {rate, 2, 2});
        convert(*converter, before);
        // Must also drop the input kept from before, or it would leak into the next samples.
        converter->setTimeOffset(0.5);
        const Samples fresh = convert(*makeConverter(kCDFormat, {rate, 2, 2}), after);
        EXPECT_EQ(converter->getTime(), 0.5) << rate;
        EXPECT_TRUE(convert(*converter, after) == fresh) << rate;
        EXPECT_DOUBLE_EQ(converter->getTime(), 0.5 + fresh.size() / 2.0 / rate) << rate;
    }
}

TEST(SampleRateConverter, FlushesWithASecondOfSilence)
{
    const auto converter = makeConverter({8000, 1, 1}, {16000, 1, 2});
    // One frame is too little for the filter to give output yet.
    EXPECT_EQ(convert(*converter, Bytes{255}), Samples{});

    // Null data asks for the flush, whose first sample is the 255 held back above, as 32512. Empty
    // data flushes again and gives 16000 zeros, a second at the target rate.
    const Samples tail = samplesOf(*converter->process(nullptr, 5, kAnyAcmod));
    EXPECT_EQ(tail.at(0), 32512);
    EXPECT_EQ(samplesOf(*converter->process("", 0, kAnyAcmod)), Samples(16000));
}

TEST(SampleRateConverter, RefusesATargetOrRateWhenItIsBuilt)
{
    // The rates 999 and 768001 lie just outside the range; the last test converts from 1000 to
    // 768000.
    const struct {
        PcmFormat from, to;
        bool planar;
        const char* what;
    } cases[] = {
        {{999, 2, 2}, kCDFormat, false, "sample rate 999"},
        {kCDFormat, {768001, 2, 2}, false, "sample rate 768001"},
        {kCDFormat, {48000, 0, 2}, false, "target channel count 0"},
        {kCDFormat, {48000, 2, 3}, false, "target sample size 3"},
        {kCDFormat, {48000, 2, 1}, true, "target sample size 1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(descriptionOf<CError>([&] { makeConverter(c.from, c.to, c.planar); }),
                  String("CSampleRateConverter: unsupported ") + c.what);
    }
}

TEST(SampleRateConverter, RefusesASourceItCannotConvert)
{
    const struct {
        int channels, width, byteCount;
        const char* what;
    } cases[] = {
        {0, 2, 0, "source channel count should not be zero"},
        {2, 0, 8, "source sample size should not be zero"},
        {2, 5, 8, "could not convert samples to short SrcBytesPerSample 5"},
        {7, 2, 8, "no suitable ChannelConversion found for 7 -> 2"},
        {2, 2, -8, "invalid byte count -8"},
    };
    for (const auto& c : cases) {
        // Building must succeed here, as the error is expected from process.
        const auto converter = makeConverter({44100, c.channels, c.width}, kCDFormat);
        EXPECT_EQ(descriptionOf<CError>([&] { converter->process("12345678", c.byteCount, kAnyAcmod); }),
                  String("CSampleRateConverter: ") + c.what);
    }
}

TEST(SampleRateConverter, IsUnchangedByABlockWhoseOutputWouldNotFit)
{
    const PcmFormat from{1000, 1, 2};
    const PcmFormat to{768000, 1, 2};
    const auto converter = makeConverter(from, to);
    // 1,400,000 frames would become 1,075,200,000, or 2,150,400,000 bytes, more than a signed
    // 32-bit int holds.
    EXPECT_THROW(convert(*converter, Samples(1'400'000, 99)), COutOfmemoryException);

    const Samples input(20, 1000);
    EXPECT_EQ(convert(*converter, input), convert(*makeConverter(from, to), input));
}

} // namespace
} // namespace lumo2::samplerateconverter
